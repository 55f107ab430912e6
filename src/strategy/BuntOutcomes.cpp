// The failed bunt and the squeeze bunt's outcomes, handed over by the resolution.
#include <array>
#include <string>

#include "Program.h"
#include "flow/Flow.h"
#include "platform/basic/Trap.h"
#include "play/hits/Advancement.h"
#include "play/hits/Tables.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "strategy/BaseRunners.h"
#include "strategy/Bunt.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/Strategy.h"

namespace strategy {

namespace {

constexpr forms::Color kLightGrey = 0xC0C0C0;
constexpr forms::Color kMarkYellow = 65535;
constexpr int kCommentDraw = 5;
constexpr int kSqueezeDraw = 100;
constexpr int kLastRunnersAdvance = 49;
constexpr std::string_view kStrikeoutDots = ".......";
constexpr std::string_view kCrLf = "\r\n";
// The replay code slot of the runner from third; the runner put out at the plate is "3_0".
constexpr std::size_t kFromThird = 3;

// --- The failed bunt: a strikeout (k 1) or a pop-up caught by the fielder of the comment. ---

enum class Fielder : std::uint8_t { Catcher, Pitcher, Third };
struct BuntPopup {
    std::string_view before;
    Fielder fielder;
    std::string_view after;
};
// k = 2 to 5.
constexpr std::array<BuntPopup, 4> kBuntPopups{{
    {" pops it right to the catcher ", Fielder::Catcher, " for an easy play."},
    {" sends a little bloop popup toward the pitcher...", Fielder::Pitcher, " has it."},
    {" pops up to the charging 3rd baseman... ", Fielder::Third, " snags it...nice grab!"},
    {" hits a tiny foul popup above the plate... ", Fielder::Catcher, " pulls it in."},
}};
constexpr std::string_view kBuntFailsStart = "Bunt fails; ";
constexpr std::string_view kBuntStrikesOut = " strikes out.  ";
constexpr std::string_view kBuntFailedMessage = "Bunt has FAILED.";

// --- The squeeze ---

constexpr std::string_view kSqueezeSuccessLine = "---------- SQUEEZE BUNT SUCCESS! ----------";
constexpr std::string_view kSqueezeFailsLine = "---------- SQUEEZE BUNT FAILS! ----------";
constexpr std::string_view kSqueezeSuccessStart = "The SQUEEZE BUNT was on...SUCCESS!  ";
constexpr std::string_view kSqueezeSuccessEnd = " lays down a beauty! ";
constexpr std::string_view kSqueezeFailsStart = "The SQUEEZE BUNT FAILS! ";
constexpr std::string_view kSqueezeDoublePlayStart = "Squeeze bunt fails; ";
constexpr std::string_view kSqueezeFailedMessage = "Squeeze bunt FAILED!";
constexpr std::string_view kSqueezeDoublePlayMessage = "Squeeze bunt failed. Double play!";

// The comment around the batter and the runner put out at the plate, k = 1 to 5.
struct AroundRunner {
    std::string_view before;
    std::string_view after;
};
// Two outs: the runner from third is the third out.
constexpr std::array<AroundRunner, 5> kTwoOutFails{{
    {" bunts a dead ball; ", " is an easy OUT at the plate!"},
    {" lays down a clunker; ", " is easily tagged OUT at the plate!"},
    {" bunts a dud; the catcher's got it; ", " is tagged OUT at the plate!"},
    {" taps a little dribbler in front of the catcher; ", " gets tagged OUT at home!"},
    {" can't make contact; ", " is tagged OUT at the plate!"},
}};
// Fewer outs, d 1 to 49: out at the plate, the batter on first, the others up one base.
constexpr std::array<AroundRunner, 5> kRunnersAdvance{{
    {"'s bunt is a dud; ", " is OUT at the plate! Runner's move up. "},
    {" puts down a bad bunt; ", " is tagged OUT at the plate! Runners advance. "},
    {"'s bunt won't get it done; ", " is OUT! Runners move up 90 ft. "},
    {" lays down a dead bunt; ", " is an easy OUT at home! Runners will advance "},
    {" bunts it poorly--it dies in front of the plate; ", " is OUT at home! Runners move up 90 feet. "},
}};

// The base lights at the end of a squeeze, by the bases still lit then (the runner from third has
// not been taken off the lights yet; after a change of sides none is lit and nothing changes).
enum class SqueezeEnd : std::uint8_t { Success, RunnersAdvance, DoublePlay };
struct SqueezeLights {
    int before;
    std::array<std::array<bool, 3>, 3> after;  // by SqueezeEnd: first, second, third lit
};
constexpr std::array<SqueezeLights, 4> kSqueezeLights{{
    {kOnThird, {{{true, false, false}, {true, false, false}, {false, false, false}}}},
    {kOnSecond | kOnThird, {{{true, false, true}, {true, false, true}, {false, false, true}}}},
    {kOnFirst | kOnThird, {{{true, true, false}, {true, true, false}, {false, true, false}}}},
    {kOnFirst | kOnSecond | kOnThird, {{{true, true, true}, {true, true, true}, {false, true, true}}}},
}};

forms::Color Lit(bool on) { return on ? forms::vbGreen : forms::vbWhite; }

// The program's message box with the outcome, then the windows put back in place.
void Announce(Program& p, std::string_view text) {
    p.shell.ShowNotice({std::string(text)});
    p.shell.CenterAllForms();
}

void LightAfterSqueeze(Program& p, int bases, SqueezeEnd end) {
    for (const SqueezeLights& row : kSqueezeLights) {
        if (row.before != bases) continue;
        const auto& lit = row.after[static_cast<std::size_t>(end)];
        BaseRunners(p).Light(Lit(lit[0]), Lit(lit[1]), Lit(lit[2]));
        return;
    }
}

}  // namespace

void Strategy::Bunt_Fail() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kBuntFail, [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        BaseRunners(p).AddOut();
        m.Command5.BackColor = kLightGrey;
        // Its unload puts the button back to the button face.
        p.forms.Unload<Bunt>();
        m.lbl_Command3.Enabled = true;
        const int k = Roll(kCommentDraw);
        const std::string batter = m.lbl_Batter.Caption.get();
        if (k == 1) {
            v.ResultColour = "Gray";
            v.PlayResult = "K";
            v.PlayText = "K" + std::string(kStrikeoutDots) + batter;
            v.PopupComment = std::string(kBuntFailsStart) + batter + std::string(kBuntStrikesOut);
        } else {
            const BuntPopup& popup = kBuntPopups[static_cast<std::size_t>(k - 2)];
            const forms::Label& fielder = popup.fielder == Fielder::Catcher   ? m.lbl_Catch
                                          : popup.fielder == Fielder::Pitcher ? m.lbl_Pitch
                                                                              : m.lbl_3rd;
            v.PopupComment = std::string(kBuntFailsStart) + batter + std::string(popup.before) +
                             fielder.Caption.get() + std::string(popup.after);
        }
        // The play is written once the player has closed the message; the runners hold.
        Announce(p, kBuntFailedMessage);
        m.ReplayMoves[0] = "b_0";
        p.playByPlay.GameReplayData();
        p.playByPlay.ResultsTicker();
        p.flow.WhosAtBat();
    });
}

void Strategy::ReleaseSqueeze(forms::Color colour) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    m.Command6.BackColor = colour;
    // Its unload puts the button back to the button face.
    p.forms.Unload<SqueezeBunt>();
    m.lbl_Command3.Enabled = true;
}

void Strategy::SqueezeBunt_Success() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSqueezeSuccess, [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        BaseRunners bases(p);
        if (v.TeamAtBat == 1 || v.TeamAtBat == 2) {
            p.advancement.RaiseScore();
            p.scoring.RBI();
        }
        v.PlayResult = "Single";
        v.BatterSingleFlag = "Green";
        bases.RecordShift(0, "b_1");
        bases.Advance(bases.Batter());
        bases.ShowQueue();
        bases.AddBatterEntry();
        v.TickerText += std::string(kCrLf) + std::string(kSqueezeSuccessLine);
        v.PopupComment =
            std::string(kSqueezeSuccessStart) + m.lbl_Batter.Caption.get() + std::string(kSqueezeSuccessEnd);
        p.playByPlay.GameReplayData();
        p.playByPlay.ResultsTicker();
        Announce(p, "Squeeze bunt was a SUCCESS! " + std::string(kCrLf) + "RUN SCORES!");
        ReleaseSqueeze(forms::kSysButtonFace);
        p.flow.WhosAtBat();
        LightAfterSqueeze(p, Bases(), SqueezeEnd::Success);
    });
}

void Strategy::SqueezeBunt_Fail() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSqueezeFail, [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        BaseRunners bases(p);
        const std::string batter = m.lbl_Batter.Caption.get();
        const std::string runner = m.lbl_3Brunner.Caption.get();

        if (bases.Outs() == 2) {
            // The runner from third is the third out; the batter never reached.
            bases.AddOut();
            v.PopupComment.clear();
            const AroundRunner& text = kTwoOutFails[static_cast<std::size_t>(Roll(kCommentDraw) - 1)];
            v.PopupComment = std::string(kSqueezeFailsStart) + batter + std::string(text.before) + runner +
                             std::string(text.after);
            bases.DropOldestEntry();
            m.ReplayMoves[0] = "b_0";
            m.ReplayMoves[kFromThird] = "3_0";
            p.playByPlay.GameReplayData();
            p.playByPlay.ResultsTicker();
            p.flow.WhosAtBat();
            Announce(p, kSqueezeFailedMessage);
            return;
        }
        const int d = Roll(kSqueezeDraw);
        if (bases.Outs() > 1) return;

        if (d <= kLastRunnersAdvance) {
            p.forms.Get<Main_ctrls>().tb_HitNRun.BackColor = kMarkYellow;
            bases.RecordShift(0, "b_1");
            m.ReplayMoves[kFromThird] = "3_0";
            bases.Advance(bases.Batter());
            bases.ShowQueue();
            bases.DropOldestEntry();
            bases.AddBatterEntry();
            // A sacrifice: the batter is charged with no at-bat.
            p.forms.Get<Main_ctrls>().tb_SacBuntSuccess.Text = "1";
            p.scoring.SacBunt_RemoveAtBat();
            v.TickerText += std::string(kCrLf) + std::string(kSqueezeFailsLine);
            v.PopupComment.clear();
            const AroundRunner& text = kRunnersAdvance[static_cast<std::size_t>(Roll(kCommentDraw) - 1)];
            // Item 0 now names the runner put out at the plate.
            v.PopupComment = std::string(kSqueezeFailsStart) + batter + std::string(text.before) +
                             m.lb_BaseRunner.List(0) + std::string(text.after);
            bases.AddOut();
            p.playByPlay.GameReplayData();
            p.playByPlay.ResultsTicker();
            ReleaseSqueeze(forms::kSysButtonFace);
            p.flow.WhosAtBat();
            Announce(p, kSqueezeFailedMessage);
            LightAfterSqueeze(p, Bases(), SqueezeEnd::RunnersAdvance);
            return;
        }

        // The double play: the runner tagged out at home, then the batter.
        bases.AddOut();
        ReleaseSqueeze(kLightGrey);
        const int k = Roll(kCommentDraw);
        const std::string pitcher = m.lbl_Pitch.Caption.get();
        const std::string catcher = m.lbl_Catch.Caption.get();
        std::string rest;
        switch (k) {
            case 1:
                v.ResultColour = "Gray";
                v.PlayResult = "K";
                v.PlayText = "K" + std::string(kStrikeoutDots) + batter;
                rest = " strikes out; the runner is tagged OUT at home! Double Play.  ";
                break;
            case 2:
                rest = " lines it right to the charging pitcher " + pitcher + ". He flips it to " + catcher +
                       " who runs down the man headed home...OUT!.";
                break;
            case 3:
                rest = " sends a little popup at the pitcher..." + pitcher + " has it and flips it to " +
                       catcher + " who tags the man headed home...OUT! It's a Double play!";
                break;
            case 4:
                rest = " pops up to the catcher " + catcher +
                       " who tags the man headed home; he's OUT! Double play";
                break;
            default:
                rest = " hits a tiny foul popup above the plate... " + catcher +
                       " pulls it in... he runs down " + runner + " and tags him for the out; Double play!";
                break;
        }
        v.PopupComment = std::string(kSqueezeDoublePlayStart) + batter + rest;
        bases.AddOut();
        bases.RecordShift(0, "b_0");
        m.ReplayMoves[kFromThird] = "3_0";
        bases.Advance(std::string(play::hits::kEmptyBase));
        bases.ShowQueue();
        bases.DropOldestEntry();
        p.playByPlay.GameReplayData();
        p.playByPlay.ResultsTicker();
        p.flow.WhosAtBat();
        Announce(p, kSqueezeDoublePlayMessage);
        LightAfterSqueeze(p, Bases(), SqueezeEnd::DoublePlay);
    });
}

}  // namespace strategy
