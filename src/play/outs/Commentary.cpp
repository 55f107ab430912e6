// The commentary of ground-ball and fly-ball outs: one sentence per call, drawn from the list of
// the fielder's class (ground balls) or of the catch's outfield zone (fly balls).
#include "Program.h"
#include "platform/basic/Trap.h"
#include "play/outs/Outs.h"
#include "play/outs/Tables.h"
#include "shell/Main.h"
#include "state/Vars.h"

namespace play {

using namespace outs;

namespace {

// The sentence with the names put in place of "{OF}" and "{C}", in one pass over the template so
// that a name is never read as a placeholder.
std::string Fill(std::string_view sentence, const std::string& outfielder, const std::string& catcher) {
    constexpr std::string_view kOutfielder = "{OF}";
    constexpr std::string_view kCatcher = "{C}";
    std::string text;
    std::size_t i = 0;
    // Each step either takes a whole placeholder or copies one character, so "{OF} to {C}" with
    // names A and B gives "A to B". A name that contains "{C}" stays as written, because the
    // output is never scanned again.
    while (i < sentence.size()) {
        // substr stops at the end of the template, so a partial "{O" there compares unequal and is
        // copied as plain text.
        if (sentence.substr(i, kOutfielder.size()) == kOutfielder) {
            text += outfielder;
            i += kOutfielder.size();
        } else if (sentence.substr(i, kCatcher.size()) == kCatcher) {
            text += catcher;
            i += kCatcher.size();
        } else {
            text += sentence[i++];
        }
    }
    return text;
}

}  // namespace

void Outs::GroundoutSentence(const GroundoutLists& lists) {
    // The list set carries its own error code, so the trap reports each situation's failure under
    // a separate code.
    basic::Trap(m_program.errorReport, std::string(lists.code), [&] {
        Vars& v = m_program.vars;
        // The roll is drawn before the fielder is checked and is used as a 1-based index: roll 1
        // picks the list's first sentence. It must therefore lie between 1 and the list's six
        // entries.
        const int roll = Draw(lists.count);
        const std::array<std::string_view, 6>* list = nullptr;
        // Fielder numbers above 2 share one list, while 1 and 2 each have their own. Zero or a
        // negative number matches none, so no sentence is written.
        if (v.FielderNumber > 2) {
            list = &lists.infielder;
        } else if (v.FielderNumber == 1) {
            list = &lists.pitcher;
        } else if (v.FielderNumber == 2) {
            list = &lists.catcher;
        }
        if (list == nullptr) return;
        AppendSentence((*list)[static_cast<std::size_t>(roll - 1)]);
    });
}

void Outs::FlyoutSentence(const FlyoutLists& lists) {
    basic::Trap(m_program.errorReport, std::string(lists.code), [&] {
        Vars& v = m_program.vars;
        shell::Main& m = m_program.forms.Get<shell::Main>();
        // Each zone's sentences are indexed by this roll in the same 1-based way as the groundout
        // roll.
        const int roll = Draw(4);
        std::size_t zone = 0;
        // A single-list set ignores the hit zone and always uses zone 0. Otherwise the zone is
        // HitZone's position in kOutfieldZones, and a zone missing from that table writes nothing.
        if (!lists.singleList) {
            while (zone < kOutfieldZones.size() && v.HitZone != kOutfieldZones[zone]) ++zone;
            if (zone == kOutfieldZones.size()) return;
        }
        // xLF, LF, LC: the left fielder; CFL, CFR: the center fielder; RF, xRF: the right fielder.
        const forms::Label& outfielder = zone < 3 ? m.lbl_LF : zone < 5 ? m.lbl_CF : m.lbl_RF;
        // With a single list, zone 0 also takes the outfielder's name from lbl_LF. The catcher
        // placeholder always takes lbl_Catch's caption, whatever the zone.
        AppendSentence(Fill(lists.zones[zone][static_cast<std::size_t>(roll - 1)], outfielder.Caption.get(),
                            m.lbl_Catch.Caption.get()));
    });
}

// --- Groundout commentary ---

void Outs::FirstOccupied_Safe1st() { GroundoutSentence(kFirstOccupied_Safe1st); }
// Each wrapper only picks the fixed list set for its base situation and outcome. The set supplies
// the sentences, how many of them the roll may choose from, and the trap's error code.
void Outs::FirstOccupied_AdvanceTo2nd() { GroundoutSentence(kFirstOccupied_AdvanceTo2nd); }
void Outs::FirstOccupied_DoublePlay() { GroundoutSentence(kFirstOccupied_DoublePlay); }
void Outs::SecondOccupied_AdvanceTo3rd() { GroundoutSentence(kSecondOccupied_AdvanceTo3rd); }
void Outs::SecondOccupied_Hold2nd() { GroundoutSentence(kSecondOccupied_Hold2nd); }
void Outs::SecondOccupied_Rundown() { GroundoutSentence(kSecondOccupied_Rundown); }
void Outs::FirstSecondOccupied_DoublePlay() { GroundoutSentence(kFirstSecondOccupied_DoublePlay); }
void Outs::FirstSecondOccupied_Advance2nd3rd() { GroundoutSentence(kFirstSecondOccupied_Advance2nd3rd); }
void Outs::FirstSecondOccupied_Force3rd() { GroundoutSentence(kFirstSecondOccupied_Force3rd); }
void Outs::ThirdOccupied_RunScores() { GroundoutSentence(kThirdOccupied_RunScores); }
void Outs::ThirdOccupied_3rdHolds() { GroundoutSentence(kThirdOccupied_3rdHolds); }
void Outs::FirstThirdOccupied_DP_RunScores() { GroundoutSentence(kFirstThirdOccupied_DP_RunScores); }
void Outs::FirstThirdOccupied_2ndSafe_3rdHold() { GroundoutSentence(kFirstThirdOccupied_2ndSafe_3rdHold); }
void Outs::FirstThirdOccupied_Force2nd_DP_ALL() { GroundoutSentence(kFirstThirdOccupied_Force2nd_DP_ALL); }
void Outs::SecondThirdOccupied_RunScores() { GroundoutSentence(kSecondThirdOccupied_RunScores); }
void Outs::SecondThirdOccupied_Hold() { GroundoutSentence(kSecondThirdOccupied_Hold); }
void Outs::SecondThirdOccupied_OutHome_Safe3rd() { GroundoutSentence(kSecondThirdOccupied_OutHome_Safe3rd); }
void Outs::BasesLoaded_RunScores_Advance() { GroundoutSentence(kBasesLoaded_RunScores_Advance); }

// --- Flyout commentary ---

void Outs::FO_FirstOccupied_Advance() { FlyoutSentence(kFO_FirstOccupied_Advance); }
// The flyout wrappers likewise only pick a list set. Whether the hit zone matters depends on that
// set's singleList flag.
void Outs::FO_FirstOccupied_DP() { FlyoutSentence(kFO_FirstOccupied_DP); }
void Outs::FO_SecondOccupied_Advance() { FlyoutSentence(kFO_SecondOccupied_Advance); }
void Outs::FO_ThirdOccupied_RunScores() { FlyoutSentence(kFO_ThirdOccupied_RunScores); }
void Outs::FO_FirstThirdOccupied_DP_OutAt2nd() { FlyoutSentence(kFO_FirstThirdOccupied_DP_OutAt2nd); }
void Outs::FO_FirstSecondOccupied_DP_OutAt2nd() { FlyoutSentence(kFO_FirstSecondOccupied_DP_OutAt2nd); }
void Outs::FO_SecondThirdOccupied_RunScores() { FlyoutSentence(kFO_SecondThirdOccupied_RunScores); }
void Outs::FO_BasesLoaded_RunScores_Advance() { FlyoutSentence(kFO_BasesLoaded_RunScores_Advance); }
void Outs::FO_BasesLoaded_OutAtHome() { FlyoutSentence(kFO_BasesLoaded_OutAtHome); }

}  // namespace play
