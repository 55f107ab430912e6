// The resolution of a plate appearance on the card the die chose: the hit test, the hit types and
// the no-hit results. The batter's and the pitcher's card run the same steps on their own values.
#include <algorithm>
#include <limits>

#include "Program.h"
#include "atbat/AtBat.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "play/hits/Advancement.h"
#include "play/hits/Tables.h"
#include "play/outs/Outs.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "strategy/Tables.h"
#include "teams/Teams.h"

namespace atbat {

namespace {

// Carriage return plus line feed; AppendTickerLine puts it before every line it adds, the first
// one too, so ticker lines never run together.
constexpr std::string_view kLineBreak = "\r\n";

// Gives basic::Trap the error code of a block as an owned std::string.
std::string Code(std::string_view code) { return std::string(code); }

// The hit flags of one card, single to home run.
struct HitFlags {
    // The members are references into Vars, so assigning one writes the card's own flag at once; a
    // HitFlags must not outlive the Vars it was made from.
    std::string& single;
    std::string& doubled;
    std::string& triple;
    std::string& homer;
};
// Only Card::Batter gets the batter's four flags; every other card value gets the pitcher's.
HitFlags FlagsOf(Vars& v, Card card) {
    if (card == Card::Batter)
        return {v.BatterSingleFlag, v.BatterDoubleFlag, v.BatterTripleFlag, v.BatterHomerFlag};
    return {v.PitcherSingleFlag, v.PitcherDoubleFlag, v.PitcherTripleFlag, v.PitcherHomerFlag};
}

// The walk marker of a card: the batter's card borrows the groundout flag, the pitcher's its
// triple flag.
std::string& WalkMarker(Vars& v, Card card) {
    return card == Card::Batter ? v.GroundoutFlag : v.PitcherTripleFlag;
}

// CellOf gives rows 1 to 4, hence the -1 into the 0-based half. Both ends count, so with ends "0"
// and "250" a roll of 250 is in the range and 251 is not.
bool InRange(const HalfTexts& half, Range range, double roll) {
    const auto& ends = half[CellOf(range).row - 1];
    return basic::Val(ends[0]) <= roll && roll <= basic::Val(ends[1]);
}

}  // namespace

// --- Shared steps ---

std::string& AtBat::ResultColour(Card card) {
    // Returns a reference, so callers set the card's colour by assigning through it.
    return card == Card::Batter ? m_program.vars.ResultColour : m_program.vars.PitcherResultColour;
}

// The generator is reseeded before every draw, so each call to Draw starts from a fresh seed.
int AtBat::Draw(int k) {
    m_program.services.random.Randomize();
    return m_program.services.random.Draw(k);
}

// Builds the occupied-bases mask from the green base labels. Green first and third give kFirst |
// kThird; any other colour counts as empty.
int AtBat::Bases() const {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    return (m.lbl_1B.BackColor == forms::vbGreen ? kFirst : 0) |
           (m.lbl_2B.BackColor == forms::vbGreen ? kSecond : 0) |
           (m.lbl_3B.BackColor == forms::vbGreen ? kThird : 0);
}

// Writes all three labels: a base missing from the mask is painted white even if it was green, so
// the mask replaces the bases rather than adding to them.
void AtBat::SetBases(int mask) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lbl_1B.BackColor = (mask & kFirst) ? forms::vbGreen : forms::vbWhite;
    m.lbl_2B.BackColor = (mask & kSecond) ? forms::vbGreen : forms::vbWhite;
    m.lbl_3B.BackColor = (mask & kThird) ? forms::vbGreen : forms::vbWhite;
}

// Applies the first `count` ops in order. Remove drops the queue's front item, Batter appends the
// batter's name from his data card, and Empty appends the empty-base marker. Order matters because
// each Remove shifts the indexes of what follows.
void AtBat::MoveQueue(const QueueMoves& moves) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    for (int i = 0; i < moves.count; ++i) {
        switch (moves.ops[static_cast<std::size_t>(i)]) {
            case QueueOp::Remove:
                m.lb_BaseRunner.RemoveItem(0);
                break;
            case QueueOp::Batter:
                m.lb_BaseRunner.AddItem(m.Text1[kBoxName].Text.get());
                break;
            case QueueOp::Empty:
                m.lb_BaseRunner.AddItem(std::string(play::hits::kEmptyBase));
                break;
        }
    }
}

// Item 0 of the runner queue is never shown: item 1 goes to third base, item 2 to second and item
// 3 to first.
void AtBat::ShowQueueOnLabels() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lbl_1Brunner.Caption = m.lb_BaseRunner.List(3);
    m.lbl_2Brunner.Caption = m.lb_BaseRunner.List(2);
    m.lbl_3Brunner.Caption = m.lb_BaseRunner.List(1);
}

// Adds a "batter=pitcher" entry from the two name boxes; every path in this file that puts the
// batter on base calls it.
void AtBat::AddPitcherOwnedRunner() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lb_PitcherOwnedRunner.AddItem(m.Text1[kBoxName].Text.get() + "=" + m.Text2[kBoxName].Text.get());
}

// Appends without clearing, so the ticker text grows through the plate appearance.
void AtBat::AppendTickerLine(std::string_view line) {
    m_program.vars.TickerText += std::string(kLineBreak) + std::string(line);
}

// --- Hit test ---

void AtBat::Stats2(Card card) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    const bool batter = card == Card::Batter;
    std::int16_t& testNumber = batter ? v.BatterHitRoll : v.PitcherHitRoll;

    // Numbers rolled on continuous autoplay draw their hit roll here; the test number then stays 0.
    const auto n = static_cast<std::int16_t>(Draw(kAutoplayRollTop));
    // Cleared first so that on autoplay the test number stays 0 and the fatigue correction below
    // is skipped.
    testNumber = 0;
    if (v.AutoplayRoll) {
        m.lbl_value.Caption = basic::CStr(n);
    } else {
        testNumber = basic::CInt(basic::Val(m.lbl_value2.Caption.get()));
    }
    if (batter) {
        // The pitcher's fatigue takes its lost hundredths off the test number.
        forms::TextBox* counter = nullptr;
        forms::TextBox* factor = nullptr;
        // Team 1 at bat reads the home pitcher's fatigue, team 2 the visitor's; any other value
        // leaves both pointers null and skips the correction.
        if (v.TeamAtBat == 1) {
            counter = &c.tb_HomeFatigueCounter;
            factor = &c.tb_HomePitcherFatigue;
        } else if (v.TeamAtBat == 2) {
            counter = &c.tb_VisFatigueCounter;
            factor = &c.tb_VisPitcherFatigue;
        }
        // A counter of 1 or a test number of 0 leaves the number alone. Factor 0.9 turns 60 into
        // 50; factor 0.3 gives -10, so the fresh draw `n` is used instead.
        if (counter && basic::Val(counter->Text.get()) != 1 && testNumber != 0) {
            testNumber = FatigueCorrectedTestNumber(testNumber, basic::Val(factor->Text.get()), n);
        }
    }
    // The player sees the scaled hit roll in place of the one rolled.
    m.lbl_value.Caption = FatigueScaledRoll(basic::Val(m.lbl_value.Caption.get()),
                                            basic::Val(m.lbl_PitcherFatigue.Caption.get()));
    if (batter) {
        // The card limit in thousandths, e.g. an average of .275 gives 275.
        v.BatterHitLimit = basic::CInt(static_cast<double>(v.BatterAverage) * 1000);
    } else {
        v.PitcherHitLimit = basic::CInt(v.PitcherHitRate * 1000);
    }

    // The call code from the strategy box picks the path below: a hit-and-run, squeeze, bunt or no
    // call.
    const int call = static_cast<int>(basic::Val(c.tb_HitNRun.Text.get()));
    // A failed hit-and-run has already run its negative result, so the hit test ends here.
    if (call == strategy::kHitAndRunCode.code && HitAndRunFails(card)) return;

    double average = 0;
    if (batter) {
        average = BatterCardHand(m.Text2[kBoxPitcherArm].Text.get()) == Hand::Left ? v.BatterVsLeft
                                                                                   : v.BatterVsRight;
    } else {
        const Hand hand = PitcherCardHand(m.Text1[kBoxBats].Text.get(), m.Text2[kBoxPitcherArm].Text.get());
        average = hand == Hand::Left ? v.PitcherVsLeft : v.PitcherVsRight;
    }
    // Only with no call can the threshold turn a roll into a no-hit; every other call goes on as a
    // hit. An average of .300 gives 300: a shown roll of 301 is no hit, 300 is a hit.
    if (call == strategy::kNoCallCode.code && basic::Val(m.lbl_value.Caption.get()) > Threshold(average)) {
        ResultColour(card) = kYellow;
        NoHitResult(card);
        return;
    }

    (batter ? v.BatterRangeRoll : v.PitcherRangeRoll) = basic::CInt(basic::Val(m.lbl_value2.Caption.get()));
    ResultColour(card) = kGreen;
    p.playByPlay.PlayCrackOfBat();
    // A hit-and-run hit plays the bat sound a second time and adds its own ticker line.
    if (call == strategy::kHitAndRunCode.code) {
        p.playByPlay.PlayCrackOfBat();
        AppendTickerLine(kHitAndRunLine);
    }
    // Running tops of the batter's hit ranges. Permilles of 150, 20, 30 and 800 give tops of 150,
    // 170, 200 and 1000; Add16 raises an overflow if a sum leaves 16 bits.
    if (batter) {
        v.BatterDoubleTop = v.BatterDoublePermille;
        v.BatterTripleTop = Add16(v.BatterDoubleTop, v.BatterTriplePermille);
        v.BatterHomerTop = Add16(v.BatterTripleTop, v.BatterHomerPermille);
        v.BatterSingleTop = Add16(v.BatterHomerTop, v.BatterSinglePermille);
    }
    if (call == strategy::kSqueezeCode.code) {
        SqueezeBunt();
    } else if (call == strategy::kBuntCode.code) {
        SacrificeBunt(card);
    } else {
        HitType(card, call == strategy::kHitAndRunCode.code);
    }
}

// --- Hit types ---

void AtBat::HitType(Card card, bool hitAndRun) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    HitFlags flags = FlagsOf(v, card);
    // nullopt when the roll lies in none of the four hit ranges; that case becomes a ground single
    // below.
    const std::optional<int> range =
        FindRange(ReadHalf(card, /*hits=*/true), basic::Val(m.lbl_value2.Caption.get()));

    // The second advance variant moves every runner two bases on a single and scores them all on a
    // double; a hit-and-run that worked always takes it.
    auto secondVariant = [&] {
        // The draw is taken on every call, so a hit-and-run still uses one up. Without a
        // hit-and-run only a draw of 1 keeps the plain moves.
        const int variant = Draw(kAdvanceVariants);
        return hitAndRun || variant != 1;
    };
    // The runner labels are filled from the queue and then hidden.
    auto runnersMoved = [&](const QueueMoves& moves) {
        MoveQueue(moves);
        ShowQueueOnLabels();
        for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner})
            runner->Visible = false;
    };
    play::BallInPlay& ball = p.ballInPlay;
    // On the range-less path the single is highlighted after its ground location; case 0
    // highlights before calling this. `outfield` chooses Hit_Loc with single coordinates over a
    // ground location with none.
    auto single = [&](bool highlightAfterGrounder, bool outfield) {
        v.PlayText = "Single";
        c.tb_RawHit.Text = "Single";
        ball.Comment_Single();
        v.PlayResult = v.PlayText;
        if (outfield) {
            ball.Hit_Loc();
        } else {
            ball.single_GroundLocation();
        }
        if (highlightAfterGrounder) Highlight(card, Range::Single);
        const bool second = secondVariant();
        // Blue marks the two-base variant on the single flag, green the plain one.
        flags.single = second ? kBlue : kGreen;
        runnersMoved(second ? kSingleTwoBaseMoves : kSingleMoves);
        AddPitcherOwnedRunner();
        if (outfield) ball.Coordinates_Single();
        v.GroundoutPathCode = 0;
    };
    auto doubled = [&] {
        v.PlayText = "Double";
        c.tb_RawHit.Text = "Double";
        ball.Comment_Double();
        v.PlayResult = v.PlayText;
        ball.Hit_Loc();
        Highlight(card, Range::Double);
        const bool second = secondVariant();
        // The double flag is yellow when the scoring variant is taken, green otherwise.
        flags.doubled = second ? kYellow : kGreen;
        runnersMoved(second ? kDoubleScoringMoves : kDoubleMoves);
        AddPitcherOwnedRunner();
        ball.Coordinates_Double();
        v.GroundoutPathCode = 0;
    };

    if (!range) {
        single(/*highlightAfterGrounder=*/true, /*outfield=*/false);
        return;
    }
    switch (*range) {
        case 0: {
            Highlight(card, Range::Single);
            // One single in ten reaches the outfield, the others are ground singles.
            const bool outfield = Draw(kOutfieldSingleDraw) == 1;
            single(/*highlightAfterGrounder=*/false, outfield);
            break;
        }
        case 1:
            doubled();
            break;
        case 2:
            // A triple draw above kTripleLimit is played as a double instead.
            if (Draw(kTripleDraw) > kTripleLimit) {
                doubled();
                break;
            }
            flags.triple = kGreen;
            v.PlayText = "Triple";
            c.tb_RawHit.Text = "Triple";
            ball.Comment_Triple();
            v.PlayResult = v.PlayText;
            ball.Hit_Loc();
            Highlight(card, Range::Triple);
            runnersMoved(kTripleMoves);
            AddPitcherOwnedRunner();
            ball.Coordinates_Triple();
            v.GroundoutPathCode = 0;
            break;
        // FindRange only returns 0 to 3, so this is range 3, the home run.
        default:
            flags.homer = kGreen;
            v.PlayText = "HOME RUN!";
            ball.Comment_Homer();
            v.PlayResult = v.PlayText;
            ball.Hit_Loc();
            Highlight(card, Range::Homer);
            // Everybody scores after the flight; the names go now and the labels keep their place.
            for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
                runner->Caption = std::string(play::hits::kEmptyBase);
            }
            // Refilled with four empty markers, so items 1 to 3 that ShowQueueOnLabels reads stay
            // valid.
            m.lb_BaseRunner.Clear();
            for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(std::string(play::hits::kEmptyBase));
            AddPitcherOwnedRunner();
            ball.Coordinates_Homer();
            v.GroundoutPathCode = 0;
            break;
    }
}

// --- No-hit results ---

void AtBat::NoHitResult(Card card) {
    Program& p = m_program;
    const bool batter = card == Card::Batter;
    // The whole no-hit step runs under basic::Trap with the batter's or the pitcher's own code.
    basic::Trap(p.errorReport, Code(batter ? codes::kBatterNoHit : codes::kPitcherNoHit), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        (batter ? m.lbl_BatterStats : m.lbl_PitcherStats).BackColor =
            batter ? CardUsedColour : kPitcherResolving;

        // The no-hit top and its roll are kept for the saved game only. The walk-and-strikeout top is
        // the last failed hit-and-run's, maybe another player's with another card's outs, or any
        // Integer a saved game held: the top stays within an Integer rather than overflow (above its
        // lowest, so that the roll one below the top is one too).
        const double top = batter ? 1 - v.BatterAverage + v.BatterWalkStrikeoutTop + v.BatterOutPermille
                                  : 1 - v.PitcherHitRate + v.PitcherWalkStrikeoutTop + v.PitcherOutPermille;
        std::int16_t& noHitTop = batter ? v.BatterNoHitTop : v.PitcherNoHitTop;
        std::int16_t& noHitRoll = batter ? v.BatterNoHitRoll : v.PitcherNoHitRoll;
        using Limits = std::numeric_limits<std::int16_t>;
        // Clamped to -32767..32767 before conversion, so CInt cannot overflow on whatever the
        // summed tops held.
        noHitTop = basic::CInt(
            std::clamp(top, static_cast<double>(Limits::min() + 1), static_cast<double>(Limits::max())));
        p.services.random.Randomize();
        // A top of 500 with Rnd giving 0.999 yields Int(500.5) = 500. A result above the top is
        // pulled back to top - 1.
        noHitRoll = basic::CInt(basic::Int(noHitTop * p.services.random.Rnd() + 1));
        if (noHitRoll > noHitTop) noHitRoll = static_cast<std::int16_t>(noHitTop - 1);

        std::string& walkMarker = WalkMarker(v, card);
        // Only a yellow result (a threshold miss or a failed hit-and-run) reads the no-hit ranges.
        // They are checked in order: strikeout first, then walk, then groundout or flyout.
        if (ResultColour(card) == kYellow) {
            const HalfTexts half = ReadHalf(card, /*hits=*/false);
            const double roll = basic::Val(m.lbl_value2.Caption.get());
            if (InRange(half, Range::Strikeout, roll)) {
                p.playByPlay.PlayBallHitsMitt();
                p.playByPlay.PlayStrikeout();
                Highlight(card, Range::Strikeout);
                m.tb_OUTS.Text = basic::CStr(basic::Val(m.tb_OUTS.Text.get()) + 1);
                m.Shape2.Visible = false;
                m.Ob.Visible = false;
                ResultColour(card) = kGray;
                v.PlayText = "K";
                v.PlayResult = "K";
                m.ReplayMoves[0] = "b_0";
                m.ReplayReady = 1;
                p.playByPlay.GameReplayData();
                v.PlayText = "K" + std::string(kDots) + m.lbl_Batter.Caption.get();
                // The short result before the play is told: its finish puts it on the hit bar.
                v.HitBarText = "K";
                v.BallKind = "K";
                p.playByPlay.ResultsTicker();
                // Returning here skips the walk-marker check and EndOfGame.
                return;
            }
            if (InRange(half, Range::Walk, roll)) {
                // A roll that also lies in the flyout range stays a walk: it is one result.
                c.tb_IntBB.Text = "1";
                m.Shape2.Visible = false;
                m.Ob.Visible = false;
                // Setting the marker yellow makes the check after this block run WalkMoves.
                walkMarker = kYellow;
                ResultColour(card) = kGray;
                v.PlayText = "BB";
                v.PlayResult = "BB";
                v.PlayText = "BB" + std::string(kDots) + m.lbl_Batter.Caption.get();
                v.HitBarText = "BB";
                v.BallKind = "BB";
                p.playByPlay.ResultsTicker();
                AddPitcherOwnedRunner();
                p.playByPlay.PlayBallHitsMitt();
                p.playByPlay.PlayWalk();
                Highlight(card, Range::Walk);
            } else if (InRange(half, Range::Groundout, roll) || InRange(half, Range::Flyout, roll)) {
                OutInPlay(card);
                p.playByPlay.PlayCrackOfBat();
                return;
            }
        }
        // A marker just set or still yellow moves the runners; otherwise the end-of-game check
        // runs.
        if (walkMarker == kYellow) {
            WalkMoves(card);
            return;
        }
        p.scoring.EndOfGame();
    });
}

void AtBat::WalkMoves(Card card) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    const int before = Bases();
    // The walk table is indexed by the bases mask before the walk.
    const WalkMove& move = kWalkMoves[static_cast<std::size_t>(before)];
    // Bases already lit stay lit; the move only adds `lit`.
    SetBases(before | move.lit);
    // The play has been told and the batter's label emptied: his name is on his data card.
    v.PlayText = "BB" + std::string(kDots) + m.Text1[kBoxName].Text.get();
    // Removes the queue item the table names, then appends the batter.
    m.lb_BaseRunner.RemoveItem(move.removed);
    m.lb_BaseRunner.AddItem(m.Text1[kBoxName].Text.get());
    ShowQueueOnLabels();
    p.teams.Set_Photos();
    p.advancement.HideOffenseLabels();
    // With the bases loaded a run is forced in: the score label is picked by the team at bat, and
    // an RBI is credited.
    if (before == kBasesLoaded) {
        forms::Label& score = v.TeamAtBat == 1 ? m.lbl_VisitorScore : m.lbl_HomeScore;
        if (v.TeamAtBat == 1 || v.TeamAtBat == 2)
            score.Caption = basic::CStr(basic::Val(score.Caption.get()) + 1);
        p.scoring.RBI();
    }
    const auto& codes = card == Card::Batter ? move.batterCard : move.pitcherCard;
    // Only non-empty table codes overwrite replay slots; the other slots keep what they held.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!codes[i].empty()) m.ReplayMoves[i] = std::string(codes[i]);
    }
    p.playByPlay.GameReplayData();
    // A run forced in can end the game.
    if (before == kBasesLoaded) p.playByPlay.EndOfGameAfterFinish();
}

void AtBat::OutInPlay(Card card) {
    Program& p = m_program;
    basic::Trap(p.errorReport, Code(codes::kOutInPlay), [&] {
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        // Once OutInPlayDone is set, later calls do nothing.
        if (v.OutInPlayDone) return;
        v.OutInPlayDone = true;
        // The outs are recorded before the out is played.
        m.OutsBeforePlay = basic::CInt(basic::Val(m.tb_OUTS.Text.get()));
        const HalfTexts half = ReadHalf(card, /*hits=*/false);
        const double roll = basic::Val(m.lbl_value2.Caption.get());
        // Flyout is checked before groundout, so a roll in both ranges is a flyout.
        if (InRange(half, Range::Flyout, roll)) {
            const int kind = Draw(kOutKindDraw);
            // A draw below 3 is a fly ball with that draw as its out kind; anything else is a
            // pop-up, out kind 6.
            if (kind < 3) {
                v.OutKind = static_cast<std::int16_t>(kind);
                v.PlayText = "Flyball";
                v.PlayResult = "Flyball";
                p.ballInPlay.Flyout_Loc();
                p.ballInPlay.Coordinates_Flyout();
                Highlight(card, Range::Flyout);
                m.ReplayMoves[0] = "b_0";
            } else {
                v.OutKind = 6;
                p.forms.Get<Main_ctrls>().tb_PopoutStatus.Text = "1";
                p.ballInPlay.Coordinates_Popout();
                Highlight(card, Range::Flyout);
                // The pop-up's row waits for the fielder: caught or dropped, it is written once.
                m.ReplayMoves[0] = "b_0";
            }
        } else if (InRange(half, Range::Groundout, roll)) {
            // Groundout kinds are the draw shifted up by 2. A roll in neither range plays nothing,
            // though the done flag is already set.
            v.OutKind = static_cast<std::int16_t>(Draw(kOutKindDraw) + 2);
            p.outs.Groundout_Location();
            Highlight(card, Range::Groundout);
        }
    });
}

}  // namespace atbat
