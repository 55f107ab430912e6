// The fielder and fielding test of a ground ball, the runner moves on ground-ball outs, and the
// tag-ups on caught fly balls.
#include "play/outs/Outs.h"

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/hits/Advancement.h"
#include "play/hits/Tables.h"
#include "play/outs/Tables.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "strategy/FlyOut.h"
#include "strategy/Tables.h"

namespace play {

using namespace outs;

namespace {

// Bit flags for the three bases, matching Bases(). The cases below OR them together, so first and
// third is 1 | 4 = 5 and a full house is 7.
constexpr int kFirst = 1;
constexpr int kSecond = 2;
constexpr int kThird = 4;
constexpr int kBasesLoaded = kFirst | kSecond | kThird;
using hits::kEmptyBase;
// The colour the test-fire label is compared with in Base_Move_Flyout. While the label shows it,
// the tag-up dialog is not opened.
constexpr forms::Color kErrorBannerRed = 255;

// The replay move code slots: the batter, the runners who started on first, second and third.
enum Slot { kBatterCode = 0, kFromFirst = 1, kFromSecond = 2, kFromThird = 3 };

// Trap takes its code as a std::string, so each method converts its codes:: constant here.
std::string Code(std::string_view code) { return std::string(code); }

}  // namespace

// --- Shared steps ---

int Outs::Draw(int k) {
    // Randomize on the same service runs before every draw. Callers treat the result as running
    // from 1 to k: Groundout_Location uses Draw(6) - 1 as an index into six-entry tables, and the
    // runner moves test Draw(3) for 1, 2 or anything else.
    m_program.services.random.Randomize();
    return m_program.services.random.Draw(k);
}

// Reads the base state from the lights alone: a light counts as occupied only when it is exactly
// green, so a light left in the idle colour by a stretch counts as empty.
int Outs::Bases() const { return static_cast<int>(m_program.advancement.ReadBaseState()); }

// Green means occupied and white means empty. Bases() counts a base only when its light is exactly
// green, so these settings are what a later Bases() call reads back.
void Outs::SetLight(int base, bool occupied) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    // Any value other than kFirst or kSecond lands on third's light, so callers pass one flag at a
    // time, never a combination.
    forms::Label& light = base == kFirst ? m.lbl_1B : base == kSecond ? m.lbl_2B : m.lbl_3B;
    light.BackColor = occupied ? forms::vbGreen : forms::vbWhite;
}

void Outs::ShowRunners() { m_program.advancement.ShowQueueOnLabels(); }

// Drops entry 0 and appends an empty-base entry. Every other entry moves down one index and the
// list keeps its length, so four entries stay four.
void Outs::MoveQueueUp() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lb_BaseRunner.RemoveItem(0);
    m.lb_BaseRunner.AddItem(std::string(kEmptyBase));
}

// Resets the queue to exactly four empty-base entries, whatever it held before.
void Outs::EmptyQueue() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lb_BaseRunner.Clear();
    for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(std::string(kEmptyBase));
}

// One run on the batting side's box; each change of the box is one run on the line score.
void Outs::ScoreRun() {
    m_program.advancement.RaiseScore();
    // The run batted in, the pitcher charged and his runner's entry removed.
    m_program.scoring.RBI();
}

void Outs::AddOut() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    // The out count lives as text: it is parsed, raised by one and written back. So "1" becomes
    // "2", and the -1 left by ERR_GO_1Base becomes "0". Nothing here caps the count at three.
    m.tb_OUTS.Text = basic::CStr(basic::Val(m.tb_OUTS.Text.get()) + 1);
}

void Outs::DropOldestOwnedRunner() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    // AddBatterOwnedRunner appends entries, so index 0 is the oldest. An empty list is left as it
    // is.
    if (m.lb_PitcherOwnedRunner.ListCount() > 0) m.lb_PitcherOwnedRunner.RemoveItem(0);
}

void Outs::DropNewestOwnedRunner() {
    forms::ListBox& owners = m_program.forms.Get<shell::Main>().lb_PitcherOwnedRunner;
    // Removes the last, newest entry. An empty list is left as it is.
    if (owners.ListCount() > 0) owners.RemoveItem(owners.ListCount() - 1);
}

void Outs::AddBatterOwnedRunner() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    // Appends Text1[0] and Text2[0] joined by "=", so this entry becomes the newest one for
    // DropNewestOwnedRunner.
    m.lb_PitcherOwnedRunner.AddItem(m.Text1[0].Text.get() + "=" + m.Text2[0].Text.get());
}

void Outs::AppendSentence(std::string_view sentence) {
    // Each sentence gets kSentenceGap in front. The forced-out-at-home sentence in
    // Base_Move_Groundout is added with += and gets no gap.
    m_program.vars.PlayText += std::string(kSentenceGap) + std::string(sentence);
}

// The home team at bat from the ninth on with the score tied: the run about to score wins it.
bool Outs::WalkOffPending() const {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    // The scores are compared as caption text, so "4" and "4" count as tied.
    return m_program.vars.TeamAtBat == 2 && basic::Val(m.tb_INN.Text.get()) >= 9 &&
           m.lbl_VisitorScore.Caption.get() == m.lbl_HomeScore.Caption.get();
}

// The row reads the play state at the moment of the call. The ReplayMoves codes, and any sentence
// meant for the row, have to be set before it.
void Outs::WriteReplayRow() { m_program.playByPlay.GameReplayData(); }

// --- Ground balls ---

void Outs::Groundout_Location() {
    Program& p = m_program;
    // Any failure in the body is reported under this method's code. The early return below only
    // leaves the lambda.
    basic::Trap(p.errorReport, Code(codes::kGroundoutLocation), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        // The fielder is drawn from 1 to 6. Less one, it indexes the fielding text boxes,
        // kGroundFielders and the six labels below, so all of them have to keep the same order.
        v.FielderNumber = static_cast<std::int16_t>(Draw(6));
        // The ball shape starts at Shape2's position and Timer2 is started. The grounder's out is
        // counted when it reaches the fielder, so no out is added here.
        m.Ob.Top = m.Shape2.Top;
        m.Ob.Left = m.Shape2.Left;
        m.Timer2.Enabled = true;

        // The fielding value is scaled to thousandths and compared with a roll from 1 to 1000. For
        // example, a text box reading 0.975 gives a threshold of 975: rolls 1 to 975 are clean
        // plays and rolls 976 to 1000, 2.5% of them, are misplays.
        const int roll = Draw(1000);
        const double threshold = basic::Val(c.tb_FieldPosition[v.FielderNumber - 1].Text.get()) * 1000;
        const GroundFielder& fielder = kGroundFielders[static_cast<std::size_t>(v.FielderNumber - 1)];
        if (roll <= threshold) {
            // On a clean play the same text goes into both GroundErrorText and PlayText.
            v.GroundErrorText =
                std::string(fielder.playText) + std::string(kGroundballDots) + m.lbl_Batter.Caption.get();
            v.PlayText = v.GroundErrorText;
            // A called hit-and-run moves its runners itself.
            if (basic::Val(c.tb_HitNRun.Text.get()) != strategy::kHitAndRunCode.code) Base_Move_Groundout();
            return;
        }
        // Listed in fielder-number order, from 1 the pitcher to 6 the shortstop, matching
        // kGroundFielders.
        const forms::Label* labels[] = {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st,
                                        &m.lbl_2nd,   &m.lbl_3rd,   &m.lbl_SS};
        v.GroundErrorText = std::string(fielder.errorStart) + labels[v.FielderNumber - 1]->Caption.get() +
                            std::string(fielder.errorEnd);
        // Only the batter's slot is set for the misplay. The runner slots keep whatever they held.
        m.ReplayMoves[kBatterCode] = "b_0E1";
        v.GroundErrorLine = v.GroundErrorText;
        // These flags, and the disabled controls panel, are all set before ERR_GO_1Base runs, so
        // they are in place while the batter is put on first.
        v.GroundoutFlag = "Blue";
        m.pbx_Controls.Enabled = false;
        v.GroundErrorPending = 1;
        ERR_GO_1Base();
    });
}

void Outs::ERR_GO_1Base() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kErrGo1Base), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        // The grounder adds its out when it reaches the fielder; take it back now so the error
        // costs no out. With none out the count stands at -1 until then, while the scoreboard
        // keeps showing 0.
        const double outs = basic::Val(m.tb_OUTS.Text.get());
        // For example, with one out both tb_OUTS and the scoreboard go to 0. With two out both
        // show 1.
        m.tb_OUTS.Text = basic::CStr(outs - 1);
        m.lbl_ScoreboardOuts.Caption = basic::CStr(outs >= 1 ? outs - 1 : 0.0);
        p.advancement.ERR_GO_BatterSafe();
    });
}

void Outs::Base_Move_Groundout() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kBaseMoveGroundout), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        forms::ListBox& queue = m.lb_BaseRunner;
        // The roll picks one of three outcomes for each base state: 1, 2 or anything else. It is
        // drawn before the OutKind test, so a draw is used up even when the method returns early.
        const int roll = Draw(3);
        // Only OutKind 3, 4 and 5 are moved here. Any other value changes nothing.
        if (v.OutKind < 3 || v.OutKind > 5) return;
        // Every test reads the outs before the play: the grounder's own out comes later.
        const double outs = basic::Val(m.tb_OUTS.Text.get());
        // fewOut means 0 or 1 out before the play, so the grounder's own out does not end the
        // inning and the commentary is written. noneOut (0 out) governs the plays that take two
        // outs and may still let a run count.
        const bool fewOut = outs <= 1;
        const bool noneOut = outs == 0;
        auto lights = [&](bool first, bool second, bool third) {
            SetLight(kFirst, first);
            SetLight(kSecond, second);
            SetLight(kThird, third);
        };
        // Slots not set in a branch keep their previous values in the row.
        auto code = [&](Slot slot, const char* text) { m.ReplayMoves[slot] = text; };
        auto addBatter = [&] { queue.AddItem(m.Text1[0].Text.get()); };
        auto addEmpty = [&] { queue.AddItem(std::string(kEmptyBase)); };

        // All eight values from 0 to 7 have a case, so every light pattern is handled.
        switch (Bases()) {
            // Nobody is on and the batter is out, so only the batter's code and the row are
            // needed.
            case 0:
                SetLight(kFirst, false);
                code(kBatterCode, "b_0");
                WriteReplayRow();
                return;
            case kFirst:
                if (roll == 1) {
                    lights(false, true, false);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_2");
                    WriteReplayRow();
                    // With two out the grounder's out ends the inning, so no sentence is written,
                    // though the lights and queue still change.
                    if (fewOut) FirstOccupied_AdvanceTo2nd();
                    MoveQueueUp();
                    ShowRunners();
                } else if (roll == 2) {
                    lights(false, false, false);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_0");
                    WriteReplayRow();
                    if (fewOut) FirstOccupied_DoublePlay();
                    AddOut();
                    EmptyQueue();
                    ShowRunners();
                    DropOldestOwnedRunner();
                } else {
                    lights(true, false, false);
                    code(kBatterCode, "b_1");
                    code(kFromFirst, "1_0");
                    WriteReplayRow();
                    if (fewOut) FirstOccupied_Safe1st();
                    MoveQueueUp();
                    // After MoveQueueUp, entry 2 is removed and the batter's text appended, so the
                    // list stays at four entries with the batter last.
                    queue.RemoveItem(2);
                    addBatter();
                    ShowRunners();
                    DropOldestOwnedRunner();
                    AddBatterOwnedRunner();
                }
                return;
            case kSecond:
                if (roll == 1) {
                    lights(false, false, true);
                    code(kBatterCode, "b_0");
                    code(kFromSecond, "2_3");
                    WriteReplayRow();
                    if (fewOut) SecondOccupied_AdvanceTo3rd();
                    MoveQueueUp();
                    ShowRunners();
                } else if (roll == 2) {
                    lights(false, true, false);
                    code(kBatterCode, "b_0");
                    WriteReplayRow();
                    if (fewOut) SecondOccupied_Hold2nd();
                    ShowRunners();
                } else {
                    lights(true, false, false);
                    code(kBatterCode, "b_1");
                    code(kFromSecond, "2_0");
                    WriteReplayRow();
                    // Unlike the other branches, the rundown sentence is written whatever the
                    // outs.
                    SecondOccupied_Rundown();
                    // With no MoveQueueUp here, entries 0 and 1 stay in place. Entry 2 goes and
                    // the batter is appended last.
                    queue.RemoveItem(2);
                    addBatter();
                    ShowRunners();
                    DropOldestOwnedRunner();
                    AddBatterOwnedRunner();
                }
                return;
            case kThird:
                if (roll == 1) {
                    // With two out the light still goes dark and the queue still moves up, but no
                    // 3_H code, sentence or run is recorded.
                    lights(false, false, false);
                    code(kBatterCode, "b_0");
                    if (fewOut) code(kFromThird, "3_H");
                    WriteReplayRow();
                    if (fewOut) ThirdOccupied_RunScores();
                    MoveQueueUp();
                    ShowRunners();
                    // Here the run is counted after the row is written.
                    if (fewOut) ScoreRun();
                } else {
                    lights(false, false, true);
                    code(kBatterCode, "b_0");
                    WriteReplayRow();
                    if (fewOut) ThirdOccupied_3rdHolds();
                    ShowRunners();
                }
                return;
            case kFirst | kThird:
                // Roll 1 is a double play, and the runner from third scores only from none out.
                // From 0 out, AddOut makes 1 and the grounder makes 2. From 1 out they make 2 and
                // 3, so the run never counts and only the double-play sentence is added.
                if (roll == 1) {
                    lights(false, false, false);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_0");
                    if (noneOut) code(kFromThird, "3_H");
                    WriteReplayRow();
                    if (noneOut) {
                        FirstThirdOccupied_DP_RunScores();
                        // The walk-off or run-scores sentence is added only for TeamAtBat 2.
                        // Otherwise the double-play commentary stands alone.
                        if (v.TeamAtBat == 2)
                            AppendSentence(WalkOffPending() ? kWalkOff : kDoublePlayRunScores);
                    } else if (outs == 1) {
                        AppendSentence(kDoublePlay);
                    }
                    AddOut();
                    MoveQueueUp();
                    queue.RemoveItem(2);
                    addEmpty();
                    ShowRunners();
                    if (noneOut) ScoreRun();
                    DropOldestOwnedRunner();
                } else if (roll == 2) {
                    lights(false, true, true);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_2");
                    WriteReplayRow();
                    if (fewOut) FirstThirdOccupied_2ndSafe_3rdHold();
                    // Removing entry 2 and appending an empty one keeps entries 0 and 1 where they
                    // are, unlike MoveQueueUp.
                    queue.RemoveItem(2);
                    addEmpty();
                    ShowRunners();
                } else {
                    lights(true, false, false);
                    code(kBatterCode, "b_1");
                    code(kFromFirst, "1_0");
                    code(kFromThird, "3_0");
                    WriteReplayRow();
                    // With two out the force at second already ends the inning, so only that
                    // sentence is written.
                    if (fewOut) {
                        FirstThirdOccupied_Force2nd_DP_ALL();
                    } else {
                        AppendSentence(kForceOutAt2nd);
                    }
                    // Both runners are out; with two out the first of them already ends the inning.
                    if (fewOut) AddOut();
                    MoveQueueUp();
                    queue.RemoveItem(2);
                    addBatter();
                    ShowRunners();
                    // Both runners put out give up their owned-runner entries, oldest first, and
                    // then the batter's entry is appended.
                    DropOldestOwnedRunner();
                    DropOldestOwnedRunner();
                    AddBatterOwnedRunner();
                }
                return;
            case kFirst | kSecond:
                // Roll 1: the runner from first is doubled off and the runner from second takes
                // third.
                if (roll == 1) {
                    lights(false, false, true);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_0");
                    code(kFromSecond, "2_3");
                    WriteReplayRow();
                    if (noneOut) {
                        FirstSecondOccupied_DoublePlay();
                    } else if (outs == 1) {
                        AppendSentence(kDoublePlay);
                    }
                    AddOut();
                    // After RemoveItem(0) the indices shift, so RemoveItem(2) takes what was entry
                    // 3. Four entries a, b, c, d become b, c, and then b, c with two empty
                    // entries.
                    queue.RemoveItem(0);
                    queue.RemoveItem(2);
                    addEmpty();
                    addEmpty();
                    ShowRunners();
                    // The runner from first is the newer of the two entries.
                    if (m.lb_PitcherOwnedRunner.ListCount() >= 2) m.lb_PitcherOwnedRunner.RemoveItem(1);
                } else if (roll == 2) {
                    lights(false, true, true);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_2");
                    code(kFromSecond, "2_3");
                    WriteReplayRow();
                    if (fewOut) FirstSecondOccupied_Advance2nd3rd();
                    MoveQueueUp();
                    ShowRunners();
                } else {
                    lights(true, true, false);
                    code(kBatterCode, "b_1");
                    code(kFromFirst, "1_2");
                    code(kFromSecond, "2_0");
                    WriteReplayRow();
                    // The force is at third. The runner from second is out, the runner from first
                    // takes second and the batter takes first.
                    if (fewOut) FirstSecondOccupied_Force3rd();
                    queue.RemoveItem(2);
                    addBatter();
                    ShowRunners();
                    DropOldestOwnedRunner();
                    AddBatterOwnedRunner();
                }
                return;
            case kSecond | kThird:
                if (roll == 1) {
                    lights(false, false, true);
                    code(kBatterCode, "b_0");
                    code(kFromSecond, "2_3");
                    if (fewOut) code(kFromThird, "3_H");
                    WriteReplayRow();
                    if (fewOut) SecondThirdOccupied_RunScores();
                    MoveQueueUp();
                    ShowRunners();
                    if (fewOut) ScoreRun();
                } else if (roll == 2) {
                    lights(false, true, true);
                    code(kBatterCode, "b_0");
                    WriteReplayRow();
                    if (fewOut) SecondThirdOccupied_Hold();
                    ShowRunners();
                } else {
                    // Only the runner from third is put out: one out on the play, the batter on first.
                    lights(true, false, true);
                    code(kBatterCode, "b_1");
                    code(kFromSecond, "2_3");
                    code(kFromThird, "3_0");
                    WriteReplayRow();
                    if (fewOut) SecondThirdOccupied_OutHome_Safe3rd();
                    // The same shift as above: a, b, c, d become b, c, and then an empty entry and
                    // the batter are appended.
                    queue.RemoveItem(0);
                    queue.RemoveItem(2);
                    addEmpty();
                    addBatter();
                    ShowRunners();
                    DropOldestOwnedRunner();
                    AddBatterOwnedRunner();
                }
                return;
            case kBasesLoaded:
                if (roll == 1) {
                    // The sentence and the run come first, so the replay row carries the sentence.
                    if (fewOut) {
                        // A pending walk-off replaces the bases-loaded commentary. With two out
                        // there is no sentence and no run, though the lights, codes and queue
                        // still move up.
                        if (WalkOffPending()) {
                            AppendSentence(kWalkOff);
                        } else {
                            BasesLoaded_RunScores_Advance();
                        }
                        ScoreRun();
                    }
                    lights(false, true, true);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_2");
                    code(kFromSecond, "2_3");
                    if (fewOut) code(kFromThird, "3_H");
                    WriteReplayRow();
                    MoveQueueUp();
                    ShowRunners();
                } else if (roll == 2) {
                    // Roll 2: the runner from first is doubled off. As with first and third, the
                    // run counts only from none out, because one out plus AddOut and the grounder
                    // make three.
                    lights(false, false, true);
                    code(kBatterCode, "b_0");
                    code(kFromFirst, "1_0");
                    code(kFromSecond, "2_3");
                    if (noneOut) code(kFromThird, "3_H");
                    WriteReplayRow();
                    if (noneOut) {
                        AppendSentence(WalkOffPending() ? kWalkOff : kDoublePlayRunScores);
                    } else if (outs == 1) {
                        AppendSentence(kDoublePlay);
                    }
                    AddOut();
                    queue.RemoveItem(0);
                    queue.RemoveItem(2);
                    addEmpty();
                    addEmpty();
                    ShowRunners();
                    if (noneOut) ScoreRun();
                    // The runner from first is out; the runner from second, now on third, keeps his
                    // entry, so a later run of his is charged to the pitcher who let him on.
                    DropNewestOwnedRunner();
                } else {
                    // Roll 3 is the force at home. All three lights stay lit because the batter
                    // fills first.
                    lights(true, true, true);
                    code(kBatterCode, "b_1");
                    code(kFromFirst, "1_2");
                    code(kFromSecond, "2_3");
                    code(kFromThird, "3_0");
                    WriteReplayRow();
                    if (fewOut) {
                        // This sentence is added with += and gets no kSentenceGap, unlike
                        // AppendSentence.
                        v.PlayText += std::string(kForceOutAtHomeAllMoveUp);
                    } else {
                        AppendSentence(kForceOutAtHomeTwoOut);
                    }
                    // Dropping entry 0 and appending the batter moves every entry down one index.
                    queue.RemoveItem(0);
                    addBatter();
                    ShowRunners();
                    // Only the runner forced at home loses his owned-runner entry, and the
                    // batter's entry is appended.
                    DropOldestOwnedRunner();
                    AddBatterOwnedRunner();
                }
                return;
        }
    });
}

// --- Fly balls ---

void Outs::Base_Move_Flyout() {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kBaseMoveFlyout), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        // Only OutKind 1 and 2 are handled here. Any other value changes nothing.
        if (v.OutKind != 1 && v.OutKind != 2) return;
        const bool hitAndRun = basic::Val(c.tb_HitNRun.Text.get()) == strategy::kHitAndRunCode.code;
        // A fly ball on a called hit-and-run meets its fielder after this step: its row waits for
        // the catch, or for the error's runner moves.
        const auto row = [&] {
            // Every path ends in exactly one row() call. Under a hit-and-run no row is written
            // here.
            if (!hitAndRun) WriteReplayRow();
        };
        const int bases = Bases();
        // Nobody is on, so only the batter's code and the row are written.
        if (bases == 0) {
            m.ReplayMoves[kBatterCode] = "b_0";
            row();
            return;
        }
        const bool autoplay = p.forms.Get<options::OptionsForm>().Check7.Ticked();
        // The dialog opens only when tb_OUTS reads 1 or less, Check7 is unticked and the test-fire
        // label is not kErrorBannerRed. Otherwise advance is whatever tb_FlyoutAdvance already
        // holds.
        if (basic::Val(m.tb_OUTS.Text.get()) <= 1 && !autoplay &&
            m.lbl_TestFire.BackColor != kErrorBannerRed) {
            // The tag-up dialog: its dice sum, or the declined value, is read when it closes.
            p.forms.Get<strategy::FlyOut>().Show(forms::vbModal);
        }
        double advance = basic::Val(c.tb_FlyoutAdvance.Text.get());
        // A declined tag-up holds every runner: one sentence and the row, with no lights or queue
        // changed.
        if (advance == kFlyoutAdvanceDeclined) {
            AppendSentence(kRunnersHoldDeclined);
            row();
            return;
        }
        // A deep fly settles the tag-up without the dice where a runner stands on third.
        if (v.DeepFly == 1 && (bases == kThird || bases == (kSecond | kThird) || bases == kBasesLoaded)) {
            // The deep-fly value is written into the text box and then read back, so it stays
            // there after this method.
            c.tb_FlyoutAdvance.Text =
                std::string(bases == kThird ? kDeepFlyThirdAlone : kDeepFlyRunnersOnSecond);
            advance = basic::Val(c.tb_FlyoutAdvance.Text.get());
        }
        // Most cases test the outs before the play. The first-and-second case reads tb_OUTS
        // instead.
        const int before = m.OutsBeforePlay;
        const bool fewBefore = before <= 1;
        auto code = [&](Slot slot, const char* text) { m.ReplayMoves[slot] = text; };

        switch (bases) {
            case kFirst:
                // With a man alone on first, low values hold and high ones hurt the runner. 9 or
                // less holds, 10 to 14 takes second, and 15 or more doubles him off. With two out
                // before, none of these changes anything.
                if (advance <= 9) {
                    if (!hitAndRun && fewBefore) AppendSentence(kRunnerHolds);
                } else if (advance <= 14) {
                    if (!hitAndRun && fewBefore) {
                        SetLight(kSecond, true);
                        SetLight(kFirst, false);
                        FO_FirstOccupied_Advance();
                        code(kFromFirst, "1_2");
                        MoveQueueUp();
                        ShowRunners();
                    }
                } else if (!hitAndRun && fewBefore) {
                    SetLight(kFirst, false);
                    SetLight(kSecond, false);
                    FO_FirstOccupied_DP();
                    AddOut();
                    code(kFromFirst, "1_0");
                    EmptyQueue();
                    ShowRunners();
                    DropOldestOwnedRunner();
                }
                break;
            case kSecond:
                // Above 12 the runner takes third. At 12 or less he holds.
                if (advance > 12) {
                    if (!hitAndRun && fewBefore) {
                        FO_SecondOccupied_Advance();
                        SetLight(kSecond, false);
                        SetLight(kThird, true);
                        code(kFromSecond, "2_3");
                        MoveQueueUp();
                        ShowRunners();
                    }
                } else if (!hitAndRun && fewBefore) {
                    AppendSentence(kRunnerHoldsAt2nd);
                }
                break;
            case kThird:
                // A hit-and-run is called with third base empty: a man alone on third at its catch
                // is the runner its fly has tagged up from second already, and he goes no further.
                if (hitAndRun) break;
                // Above 12 the runner leaves third but scores only with 0 or 1 out before. With
                // two out before, the light and queue are cleared without a run.
                if (advance > 12) {
                    SetLight(kThird, false);
                    MoveQueueUp();
                    ShowRunners();
                    if (fewBefore) {
                        ScoreRun();
                        FO_ThirdOccupied_RunScores();
                        code(kFromThird, "3_H");
                    }
                } else {
                    ShowRunners();
                    const std::string runner = m.lbl_3Brunner.Caption.get();
                    // With two out before, neither sentence is written.
                    if (before == 0) AppendSentence(runner + std::string(kHoldsAt3rd));
                    if (before == 1) AppendSentence(runner + std::string(kTagsUpStaysAt3rd));
                }
                break;
            case kFirst | kThird:
                // At 12 or less the runner from first is doubled off at second, and with 0 or 1
                // out before the runner from third scores. For example, 11 with one out before
                // scores the run, and AddOut counts the runner whatever the outs.
                if (advance <= 12) {
                    SetLight(kFirst, false);
                    SetLight(kSecond, false);
                    SetLight(kThird, false);
                    if (fewBefore) {
                        ScoreRun();
                        FO_FirstThirdOccupied_DP_OutAt2nd();
                        code(kFromThird, "3_H");
                        code(kFromFirst, "1_0");
                    }
                    AddOut();
                    MoveQueueUp();
                    m.lb_BaseRunner.RemoveItem(2);
                    m.lb_BaseRunner.AddItem(std::string(kEmptyBase));
                    ShowRunners();
                    DropOldestOwnedRunner();
                } else {
                    SetLight(kFirst, false);
                    SetLight(kSecond, true);
                    SetLight(kThird, true);
                    code(kFromFirst, "1_2");
                    m.lb_BaseRunner.RemoveItem(2);
                    m.lb_BaseRunner.AddItem(std::string(kEmptyBase));
                    ShowRunners();
                    if (fewBefore) AppendSentence(kFirstThirdSafeAt2nd);
                    if (before == 2) AppendSentence(kFirstThirdSafeAt2ndTwoOut);
                }
                break;
            case kFirst | kSecond: {
                // These sentences go by the outs with the catch counted.
                const double outs = basic::Val(m.tb_OUTS.Text.get());
                // At 8 or less the runner from first is doubled off and the runner from second
                // takes third. 9 to 14 holds both, and 15 or more moves both up.
                if (advance <= 8) {
                    SetLight(kFirst, false);
                    SetLight(kSecond, false);
                    SetLight(kThird, true);
                    code(kFromFirst, "1_0");
                    code(kFromSecond, "2_3");
                    if (outs <= 2) FO_FirstSecondOccupied_DP_OutAt2nd();
                    AddOut();
                    // The same shift as in the groundouts: RemoveItem(2) after RemoveItem(0) takes
                    // the former entry 3.
                    m.lb_BaseRunner.RemoveItem(0);
                    m.lb_BaseRunner.RemoveItem(2);
                    m.lb_BaseRunner.AddItem(std::string(kEmptyBase));
                    m.lb_BaseRunner.AddItem(std::string(kEmptyBase));
                    ShowRunners();
                    // The runner from first is the newer of the two entries.
                    if (m.lb_PitcherOwnedRunner.ListCount() >= 2) m.lb_PitcherOwnedRunner.RemoveItem(1);
                } else if (advance <= 14) {
                    if (outs <= 2) AppendSentence(kRunnersHoldFirstSecond);
                    ShowRunners();
                } else {
                    SetLight(kFirst, false);
                    SetLight(kSecond, true);
                    SetLight(kThird, true);
                    code(kFromFirst, "1_2");
                    code(kFromSecond, "2_3");
                    MoveQueueUp();
                    ShowRunners();
                    // When tb_OUTS reads 0 here, neither sentence is written.
                    if (outs == 1) AppendSentence(kRunnersMoveUp);
                    if (outs == 2) AppendSentence(kRunnersAdvance);
                }
                break;
            }
            case kSecond | kThird:
                // At 10 or less both runners move up, and with 0 or 1 out before the runner from
                // third scores. Above 10 both hold.
                if (advance <= 10) {
                    SetLight(kSecond, false);
                    SetLight(kThird, true);
                    code(kFromSecond, "2_3");
                    if (fewBefore) {
                        code(kFromThird, "3_H");
                        FO_SecondThirdOccupied_RunScores();
                    }
                    MoveQueueUp();
                    ShowRunners();
                    if (fewBefore) ScoreRun();
                } else if (fewBefore) {
                    AppendSentence(kRunnersHoldSecondThird);
                }
                break;
            case kBasesLoaded:
                // At 8 or less everyone moves up and, with 0 or 1 out before, the run scores. 9 to
                // 15 puts the runner from third out at home while the others move up. Above 15 all
                // hold.
                if (advance <= 8) {
                    SetLight(kFirst, false);
                    SetLight(kSecond, true);
                    SetLight(kThird, true);
                    code(kFromFirst, "1_2");
                    code(kFromSecond, "2_3");
                    if (fewBefore) code(kFromThird, "3_H");
                    MoveQueueUp();
                    ShowRunners();
                    if (fewBefore) {
                        ScoreRun();
                        FO_BasesLoaded_RunScores_Advance();
                    }
                } else if (advance <= 15) {
                    SetLight(kSecond, true);
                    SetLight(kThird, true);
                    SetLight(kFirst, false);
                    code(kFromFirst, "1_2");
                    code(kFromSecond, "2_3");
                    MoveQueueUp();
                    ShowRunners();
                    DropOldestOwnedRunner();
                    FO_BasesLoaded_OutAtHome();
                    code(kFromThird, "3_0");
                    AddOut();
                } else if (fewBefore) {
                    AppendSentence(kRunnersHoldLoaded);
                }
                break;
        }
        // The row, if any, is written once after the case, so every code set inside it lands on
        // this row.
        row();
    });
}

}  // namespace play
