// The whole-game check of the replay log, on small logs written by hand: what it must find and
// what it must let pass.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "playbyplay/ReplayFile.h"
#include "stats/Tables.h"
#include "support/ReplayLogCheck.h"

namespace {

using testing_support::BasesHeld;
using testing_support::BattersInTurn;
using testing_support::BattingOrders;
using testing_support::CheckLines;
using testing_support::CheckReplayLog;
using testing_support::CsvRows;
using testing_support::LinesShown;
using testing_support::MovesFromHeldBases;
using testing_support::OutsShown;
using testing_support::ReplayLogGame;
using testing_support::TakeLineup;

const std::string kHeader = " , , , , , , , , ,Harbor,Bay,\r\n";
const std::string kFinal = " , , , , , , , , , , ,FINAL\r\n";
std::string Banner(const std::string& half) { return ",,,,,,,,******************** [End " + half + "]\r\n"; }
std::string Row(const std::string& result, const std::string& moves, const std::string& text) {
    return "Pete Pitch,0," + result + ",Al Able," + moves + ",,,,," + text + "\r\n";
}

// What a check found, against nothing ("") or a fault that begins with `start`.
void ExpectFault(const std::string& fault, const char* start) {
    if (*start == '\0') {
        EXPECT_EQ(fault, "");
    } else {
        EXPECT_EQ(fault.rfind(start, 0), 0u) << fault;
    }
}

// The faults a line check found in one column: the figures of its heading, and its sum.
std::string FiguresOf(const std::string& fault, const std::string& heading) {
    std::string found;
    for (std::size_t at = 0; at < fault.size();) {
        const std::size_t end = fault.find("; ", at);
        const std::string one = fault.substr(at, end - at + 2);
        if (one.find(": " + heading + " ") != std::string::npos || one.rfind(heading + ": ", 0) == 0)
            found += one;
        at = end == std::string::npos ? fault.size() : end + 2;
    }
    return found;
}

std::string Play(const std::string& moves, const std::string& text = "Groundball-SS.......Al Able") {
    return Row(" ", moves, text);
}

TEST(ReplayLogCheck, FindsLostRowsAndRunsAndLetsOnlyCappedWalkOffsPass) {
    const std::string run = Play(",,,b_H", "HOMER");
    const std::string walk = Play(",,,b_1", "BB.......Al Able");
    struct Case {
        const char* name;
        std::string log;
        const char* visitor1;  // the line-score cells of the first inning
        const char* home1;
        int plays;
        bool homeWon;
        const char* fault;  // "" when the log holds, else the start of what is wrong
        int visitorHits = 0;
    };
    const std::string single = Row("Single LF", ",,,b_1", "Single for Al Able");
    const Case cases[] = {
        {"agrees", kHeader + run + Banner("T1") + Play(",,,b_0") + kFinal, "1", "0", 2, false, ""},
        {"a walk-off hit without its FINAL row", kHeader + Play(",,,b_0") + Banner("T1") + run, "0", "1", 2,
         true, "no FINAL row"},
        {"a row after the FINAL row", kHeader + Play(",,,b_0") + kFinal + run, "0", "1", 2, true,
         "a row after the FINAL row"},
        {"the top of the first lost", kHeader + Banner("T1") + Play(",,,b_0") + kFinal, "0", "0", 2, false,
         "no row in T1 before its banner"},
        {"a banner lost", kHeader + Play(",,,b_0") + Play(",,,b_0") + Banner("B1") + kFinal, "0", "0", 2,
         false, "the banner"},
        {"a scoring row lost", kHeader + Play(",,,b_0") + Banner("T1") + Play(",,,b_0") + kFinal, "1", "0", 3,
         false, "T1: the log brings home 0, the line score has 1; 2 plate appearances in the rows for 3"},
        {"an error's runners with their codes",
         kHeader + Play("3_H,2_H,,b_0E2", "ERR8--CF drops it") + Banner("T1") + Play(",,,b_0") + kFinal, "2",
         "0", 2, false, ""},
        {"an error that moves a runner home without his code",
         kHeader + Play(",,,b_0E1", "ERR6--Popup to SS") + Banner("T1") + Play(",,,b_0") + kFinal, "1", "0",
         2, false, "T1: the log brings home 0, the line score has 1"},
        {"a steal and a stretch are no plate appearances",
         kHeader + walk + Row("SB 2B", ",,1_2,", "Al Able is SAFE at 2nd with a stolen base!") +
             Row("XB 3B", ",2_3,,", "Al Able stretches it") + Row("XB H", "3_H,,,", "home") + Banner("T1") +
             Play(",,,b_0") + kFinal,
         "1", "0", 2, false, ""},
        {"a caught stealing that ends the half ends its plate appearance too",
         kHeader + walk + Row("CS 2B", ",,1_0,", "caught") + Banner("T1") + walk +
             Row("CS 3B", ",2_0,,", "caught") + kFinal,
         "0", "0", 4, false, ""},
        {"a caught stealing with the half going on",
         kHeader + walk + Row("CS 2B", ",,1_0,", "caught") + Play(",,,b_0") + Banner("T1") + Play(",,,b_0") +
             kFinal,
         "0", "0", 4, false, "3 plate appearances in the rows for 4"},
        {"a stretched hit is one hit",
         kHeader + single + Row("XO 2B", ",,1_0,", "Al Able is OUT trying to stretch the single!") +
             Banner("T1") + Play(",,,b_0") + kFinal,
         "0", "0", 2, false, "", 1},
        {"a stretch's row that repeats its hit",
         kHeader + single + Row("Single LF", ",,1_0,", "Al Able is OUT trying to stretch the single!") +
             Banner("T1") + Play(",,,b_0") + kFinal,
         "0", "0", 2, false, "a row of 'Single LF' in T1 without a move of the batter", 1},
        {"a hit the rows do not have", kHeader + Play(",,,b_0") + Banner("T1") + Play(",,,b_0") + kFinal, "0",
         "0", 2, false, "visitors: 0 hits in the rows, the line score has 1", 1},
        {"a walk-off's runs past the winning run",
         kHeader + Play(",,,b_0") + Banner("T1") + Play("3_H,2_H,,b_2", "Double") + kFinal, "0", "1", 2, true,
         ""},
        {"the same runs in a half that is no walk-off",
         kHeader + Play("3_H,2_H,,b_2", "Double") + Banner("T1") + Play(",,,b_0") + kFinal, "1", "0", 2,
         false, "T1: the log brings home 2, the line score has 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayLogGame game;
        game.visitorCells = {c.visitor1};
        game.homeCells = {c.home1};
        game.plays = c.plays;
        game.homeWon = c.homeWon;
        game.visitorHits = c.visitorHits;
        const std::string fault = CheckReplayLog(c.log, game);
        ExpectFault(fault, c.fault);
    }
}

// A game saved and loaded mid-game records on into its saved game's file: its rows may begin the half
// it was saved in without the banner of the half closed before the save, and nowhere else.
TEST(ReplayLogCheck, ALoadedGamesRowsGoOnInTheHalfItWasSavedIn) {
    struct Case {
        const char* name;
        std::string log;
        std::size_t loadedRow;  // the first row the loaded game wrote (the header is row 0)
        bool bottom;
        int inning;
        const char* home1;
        int plays;
        const char* fault;
    };
    const std::string out = Play(",,,b_0");
    const Case cases[] = {
        {"in the half under way", kHeader + out + out + Banner("T1") + out + kFinal, 2, false, 1, "0", 3, ""},
        {"in the next half, whose banner came before the save", kHeader + out + Banner("T1") + out + kFinal,
         3, true, 1, "0", 2, ""},
        {"in the next half, without its banner", kHeader + out + out + kFinal, 2, true, 1, "0", 2, ""},
        {"at the first plate appearance of the game", kHeader + out + Banner("T1") + out + kFinal, 1, false,
         1, "0", 2, ""},
        {"two halves on", kHeader + out + out + kFinal, 2, false, 2, "0", 2,
         "the loaded game's rows begin in T1, not in the half it was saved in"},
        {"in the next half with no row before", kHeader + out + kFinal, 1, true, 1, "0", 1,
         "the loaded game's rows begin in T1"},
        {"a banner lost after the load", kHeader + out + out + Play(",,,b_H", "HOMER") + kFinal, 1, false, 1,
         "1", 3, "T1: the log brings home 1, the line score has 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayLogGame game;
        game.visitorCells = {"0"};
        game.homeCells = {c.home1};
        game.plays = c.plays;
        game.homeWon = std::string(c.home1) != "0";
        game.loaded = ReplayLogGame::Loaded{c.loadedRow, c.bottom, c.inning};
        const std::string fault = CheckReplayLog(c.log, game);
        ExpectFault(fault, c.fault);
    }
}

// The outs a play's rows show made are the move codes that end in "_0", whichever man they move.
TEST(ReplayLogCheck, TheOutsShownAreTheMovesToNowhere) {
    struct Case {
        const char* name;
        std::string rows;
        int outs;
    };
    const Case cases[] = {
        {"a strikeout", Play(",,,b_0", "K"), 1},
        {"a double play", Play(",,1_0,b_0"), 2},
        {"a double play at two outs, and the banner after it", Play("3_3,,1_0,b_0") + Banner("T4"), 2},
        {"a misplayed fly ball", Play("3_H,2_H,,b_0E2", "ERR8--CF drops it"), 0},
        {"a caught stealing", Row("CS 2B", ",,1_0,", "caught"), 1},
        {"a failed stretch after its hit",
         Row("Single LF", ",,,b_1", "Single") + Row("XO 2B", ",,1_0,", "out"), 1},
        {"the header and the FINAL row", kHeader + kFinal, 0},
        {"a play text that reads like a move", Play(",,,b_1", "\"BB, then 1_0, b_0\""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(OutsShown(c.rows), c.outs) << c.name;
}

// Each code of a man on base moves a man who is there: the bases before the rows, moved on by the
// rows before, emptied by a banner; a man without a code stays, and the batter takes the base his
// code ends on.
TEST(ReplayLogCheck, EachMoveOfAManOnBaseStartsWhereAManStands) {
    struct Case {
        const char* name;
        BasesHeld before;  // first, second, third
        std::string rows;
        const char* fault;  // "" when the rows hold, else the start of what is wrong
        BasesHeld after;
    };
    const BasesHeld none{}, second{false, true, false}, third{false, false, true};
    const Case cases[] = {
        {"a sacrifice fly", {false, true, true}, Play("3_H,2_3,,b_0", "Flyball"), "", third},
        {"one man moved twice", second, Play("3_H,2_3,,b_0", "Flyball"),
         "'3_H' moves a man from 3rd, where nobody stands", none},
        {"a man who stays, and the batter safe on a two-base error",
         {true, false, true},
         Play("3_3,,1_H,b_0E2", "ERR8"),
         "",
         {false, true, true}},
        {"a man without a code stays",
         {true, false, false},
         Play(",,,b_2", "Double"),
         "",
         {true, true, false}},
        {"a steal, then the plate appearance from the base it took",
         {true, false, false},
         Row("SB 2B", ",,1_2,", "stolen") + Play(",2_3,,b_1", "Single"),
         "",
         {true, false, true}},
        {"a stretch from the base of its hit", none,
         Row("Single LF", ",,,b_1", "Single") + Row("XB 2B", ",,1_2,", "XB"), "", second},
        {"the next half after the banner", third, Play(",,,b_0") + Banner("T1") + Play("3_H,,,b_0"),
         "'3_H' moves a man from 3rd", third},
        {"a code in another man's field", second, Play(",3_H,,b_0"), "'3_H' stands for the man on 2nd",
         second},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BasesHeld held = c.before;
        const std::string fault = MovesFromHeldBases(c.rows, held);
        ExpectFault(fault, c.fault);
        if (*c.fault == '\0') {
            EXPECT_EQ(held, c.after);
        }
    }
}

// Every plate appearance's row is an at-bat of its batter but a walk and a sacrifice; a dropped
// pop-up may count or not, its row not telling whether a hit-and-run was on.
TEST(ReplayLogCheck, EachRowOfABatterIsAnAtBatButAWalkOrASacrifice) {
    const std::string out = Play(",,,b_0");
    const std::string sacrifice =
        Play(",,1_2,b_0", "The BUNT was on...SUCCESS! Al Able gets it done...perfect bunt! ");
    const std::string squeezeFailed =
        Play("3_0,,1_2,b_1",
             "The SQUEEZE BUNT FAILS! Al Able puts down a bad bunt; Cy is tagged "
             "OUT at the plate! Runners advance. ");
    const std::string droppedPopup =
        Play(",,,b_0E1", "ERR6--Popup to SS---Sid drops the ball! 1 base error!");
    struct Case {
        const char* name;
        std::string rows;
        double atBats;      // the batter's in the statistics window
        const char* fault;  // "" when they agree, else the start of what is wrong
    };
    const Case cases[] = {
        {"outs and hits",
         kHeader + out + Row("Single LF", ",,,b_1", "Single") + Row("K ", ",,,b_0", "K") + kFinal, 3, ""},
        {"one at-bat too many", kHeader + out + kFinal, 2, "Al Able: AB 2 for 1 in his rows"},
        {"a walk and a steal after it",
         kHeader + Row("BB ", ",,,b_1", "BB") + Row("SB 2B", ",,1_2,", "stolen"), 0, ""},
        {"a sacrifice bunt on either card",
         sacrifice + Play(",2_3,,b_0", "[P2] The BUNT was on...SUCCESS! Al Able laid down a beauty. "), 0,
         ""},
        {"a sacrifice charged", out + sacrifice, 2, "Al Able: AB 2 for 1 in his rows"},
        {"a bunt single",
         Row("Single ", ",,1_2,b_1", "The BUNT was on...SUCCESS!  Al Able lays down a beauty! "), 1, ""},
        {"a failed squeeze with the batter safe", squeezeFailed, 0, ""},
        {"a failed squeeze at two outs", Play("3_0,,,b_0", "The SQUEEZE BUNT FAILS! Al Able bunts a dud"), 1,
         ""},
        {"a dropped pop-up told", out + droppedPopup, 2, ""},
        {"a dropped pop-up not told", out + droppedPopup, 1, ""},
        {"a misplayed grounder", Row("Groundball ", ",,,b_0E1", "Groundball"), 0,
         "Al Able: AB 0 for 1 in his rows"},
        {"at-bats without a row", "", 1, "Al Able: AB 1 for 0 in his rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFault(
            FiguresOf(CheckLines(c.rows, LinesShown{{"Al Able", {{stats::kAtBatsCol, c.atBats}}}}), "AB"),
            c.fault);
    }
}

// Each figure of a line comes from the plays that made it: the result credits the batter and the
// pitcher of its row, a stretch makes the hit longer, runs on an error or past a walk-off's winning
// run are nobody's, a run is charged to a pitcher whose man reached base, and a half inning gives
// its pitchers three outs.
TEST(ReplayLogCheck, EachFigureOfALineIsRebuiltFromThePlaysThatMadeIt) {
    const auto at = [](const std::string& pitcher, const std::string& batter, const std::string& result,
                       const std::string& moves, const std::string& text) {
        return pitcher + ",0," + result + "," + batter + "," + moves + ",,,,," + text + "\r\n";
    };
    const std::string single = at("Pete Pitch", "Al Able", "Single LF", ",,,b_1", "Single");
    const std::string triple = at("Pete Pitch", "Al Able", "Triple RF", ",,,b_3", "Triple");
    const std::string stretched = single + at("Pete Pitch", "Al Able", "XB 2B", ",,1_2,", "stretches it");
    const std::string groundError =
        triple + at("Pete Pitch", "Bo Bell", " ", "3_H,,,b_0E1", "ERR6--Sid Short.....Runner safe at 1st");
    const std::string popupError =
        triple + at("Pete Pitch", "Bo Bell", " SS", "3_H,,,b_0E1", "ERR6--Popup to SS---Sid drops the ball!");
    // Al walks off Pete, and Bo homers off the reliever: the first run goes to either.
    const std::string relieved = at("Pete Pitch", "Al Able", "BB ", ",,,b_1", "BB") +
                                 at("Rex Relief", "Bo Bell", "HOME RUN! LF", ",,1_H,b_H", "HOMER");
    // Two strikeouts, then a double play that counts only its third out.
    const std::string threeOuts = at("Pete Pitch", "Al Able", "K ", ",,,b_0", "K") +
                                  at("Pete Pitch", "Bo Bell", "K ", ",,,b_0", "K") +
                                  at("Pete Pitch", "Al Able", " ", ",,1_0,b_0", "Double play");
    std::string ninth;
    for (int half = 0; half < 17; ++half) ninth += Banner("X");
    const std::string walkOff = ninth + at("Pete Pitch", "Al Able", "Single LF", "3_H,2_H,1_2,b_1", "Single");
    const std::string stoleOnStrikeout = single + at("Pete Pitch", "Bo Bell", "K ", ",,1_2,b_0",
                                                     "\"Pete Pitch gets the strikeout, but Cat's throw is "
                                                     "late; runner is SAFE with a stolen base.  K\"");
    const auto line = [](int col, double figure) { return std::map<int, double>{{col, figure}}; };
    struct Case {
        const char* name;
        std::string rows;
        LinesShown shown;
        const char* heading;  // the column whose figures are held
        const char* fault;    // "" when they agree, else the start of what is wrong
    };
    const Case cases[] = {
        {"a single and the hit off its pitcher",
         single,
         {{"Al Able", line(stats::kSinglesCol, 1)}, {"Pete Pitch", line(stats::kHitsAllowedCol, 1)}},
         "1B",
         ""},
        {"a home run is a hit and a home run allowed",
         relieved,
         {{"Bo Bell", line(stats::kHomeRunsCol, 1)}, {"Rex Relief", line(stats::kHomeRunsAllowedCol, 0)}},
         "HR",
         "Rex Relief: HR 0 for 1"},
        {"a walk on both lines",
         relieved,
         {{"Al Able", line(stats::kWalksCol, 1)}, {"Pete Pitch", line(stats::kWalksCol, 1)}},
         "BB",
         "Pete Pitch: BB 1 for 0"},
        {"a stretched single is a double", stretched, {{"Al Able", line(stats::kDoublesCol, 1)}}, "2B", ""},
        {"a stretched single kept as a single",
         stretched,
         {{"Al Able", line(stats::kSinglesCol, 1)}},
         "1B",
         "Al Able: 1B 1 for 0"},
        {"a run on a misplayed grounder batted in",
         groundError,
         {{"Bo Bell", line(stats::kBattedInCol, 1)}},
         "BI",
         "Bo Bell: BI 1 for 0"},
        {"a run on a misplayed grounder charged",
         groundError,
         {{"Pete Pitch", line(stats::kRunsChargedCol, 1)}},
         "R_",
         "Pete Pitch: R_ 1 for 0"},
        {"a run on a dropped pop-up batted in",
         popupError,
         {{"Bo Bell", line(stats::kBattedInCol, 1)}},
         "BI",
         ""},
        {"a run on a dropped pop-up charged",
         popupError,
         {{"Pete Pitch", line(stats::kRunsChargedCol, 1)}},
         "R_",
         "Pete Pitch: R_ 1 for 0"},
        {"the starter's runner charged to either pitcher",
         relieved,
         {{"Pete Pitch", line(stats::kRunsChargedCol, 1)}, {"Rex Relief", line(stats::kRunsChargedCol, 1)}},
         "R_",
         ""},
        {"a run charged to nobody",
         relieved,
         {{"Rex Relief", line(stats::kRunsChargedCol, 1)}},
         "R_",
         "R_: 1 in the lines for 2"},
        {"a run charged to a pitcher whose men never reached",
         triple + at("Rex Relief", "Bo Bell", "Flyball CF", "3_H,,,b_0", "Flyball"),
         {{"Pete Pitch", line(stats::kRunsChargedCol, 0)}, {"Rex Relief", line(stats::kRunsChargedCol, 1)}},
         "R_",
         "Pete Pitch: R_ 0 for 1"},
        {"a half inning's three outs",
         threeOuts,
         {{"Pete Pitch", line(stats::kInningsPitchedCol, 1)}},
         "IP",
         ""},
        {"both outs of a double play at two outs",
         threeOuts,
         {{"Pete Pitch", line(stats::kInningsPitchedCol, 1.33)}},
         "IP",
         "Pete Pitch: IP 1.33 for 1"},
        {"a pitcher who retired nobody",
         relieved,
         {{"Pete Pitch", line(stats::kInningsPitchedCol, 0.33)}},
         "IP",
         ""},
        {"a walk-off single counts to the winning run",
         walkOff,
         {{"Al Able", line(stats::kBattedInCol, 1)}, {"Pete Pitch", line(stats::kRunsChargedCol, 1)}},
         "BI",
         ""},
        {"a walk-off single's run past the winning run",
         walkOff,
         {{"Al Able", line(stats::kBattedInCol, 2)}},
         "BI",
         "Al Able: BI 2 for 1"},
        {"a steal credits the runner it names",
         single +
             at("Pete Pitch", "Bo Bell", "SB 2B", ",,1_2,", "Cy Cole is SAFE at 2nd with a stolen base!"),
         {{"Cy Cole", line(stats::kStolenBasesCol, 1)}},
         "SB",
         ""},
        {"a steal on a strikeout by the man on first",
         stoleOnStrikeout,
         {{"Al Able", line(stats::kStolenBasesCol, 1)}},
         "SB",
         ""},
        {"a steal on a strikeout by a pinch runner",
         stoleOnStrikeout,
         {{"Pat Pinch", line(stats::kStolenBasesCol, 1)}},
         "SB",
         ""},
        {"a steal on a strikeout credited to nobody",
         stoleOnStrikeout,
         {{"Al Able", line(stats::kStolenBasesCol, 0)}},
         "SB",
         "SB: 0 in the lines for 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFault(FiguresOf(CheckLines(kHeader + c.rows + kFinal, c.shown), c.heading), c.fault);
    }
}

// Each plate appearance's row names the man due up for the side at bat: the banner hands the bat
// to the other side, a steal's or a stretch's row takes nobody's turn, and a caught stealing that
// closes the half leaves the man at the plate due up when his side bats again.
TEST(ReplayLogCheck, EveryBatterBatsInHisTurn) {
    const auto at = [](const std::string& batter, const std::string& result = " ") {
        return "Pete Pitch,0," + result + "," + batter + ",,,,b_0,,,,,Groundball-SS......." + batter + "\r\n";
    };
    const auto runner = [](const std::string& result) {
        return "Pete Pitch,0," + result + ",Al Able,,,1_2,,,,,,moves\r\n";
    };
    struct Case {
        const char* name;
        std::string rows;
        const char* fault;  // "" when the rows hold, else the start of what is wrong
    };
    const Case cases[] = {
        {"both sides in turn around their orders",
         kHeader + at("A1") + at("A2") + Banner("T1") + at("H1") + Banner("B1") + at("A3") + at("A1") +
             kFinal,
         ""},
        {"a batter skipped", at("A1") + at("A3"), "A3 bats in T1 where A2 is due up"},
        {"the other side's man in the top half", at("A1") + at("H1"), "H1 bats in T1 where A2 is due up"},
        {"a half's rows after its banner", at("A1") + Banner("T1") + at("A2"),
         "A2 bats in B1 where H1 is due up"},
        {"steals and stretches take no turn",
         at("A1") + runner("SB 2B") + runner("XB 3B") + runner("CS 3B") + at("A2"), ""},
        {"a caught stealing closes the half with A2 at the plate",
         at("A1") + runner("CS 2B") + Banner("T1") + at("H1") + Banner("B1") + at("A2"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattingOrders orders;
        orders.visitors = {"A1", "A2", "A3"};
        orders.home = {"H1", "H2", "H3"};
        const std::string fault = BattersInTurn(c.rows, orders);
        ExpectFault(fault, c.fault);
    }
}

// A change in the rosters window may put a new man into a turn of the order (a pinch hitter or
// runner, or a man back from the bench); the men already in the order keep their turns.
TEST(ReplayLogCheck, AChangeKeepsEveryTurnOrGivesItToAManNewToTheOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // the order, the man due up first
        std::vector<std::string> lineup;  // as the window lists it now
        const char* fault;
    };
    const std::vector<std::string> order = {"A2", "A3", "A1"};
    const Case cases[] = {
        {"no change", order, order, ""},
        {"a pinch hitter in A3's turn", order, {"A2", "P3", "A1"}, ""},
        {"A3 back from the bench for his pinch hitter", {"A2", "P3", "A1"}, order, ""},
        {"a man of the order moved into another's turn",
         order,
         {"A2", "A1", "P1"},
         "the lineup gives A3's turn to A1"},
        {"two men trading turns", order, {"A3", "A2", "A1"}, "the lineup gives A2's turn to A3"},
        {"a turn lost", order, {"A2", "A3"}, "the lineup lists 2 men for the 3 turns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> followed = c.before;
        const std::string fault = TakeLineup(followed, c.lineup);
        ExpectFault(fault, c.fault);
        if (*c.fault == '\0') {
            EXPECT_EQ(followed, c.lineup);
        }
    }
    std::vector<std::string> none;
    EXPECT_EQ(TakeLineup(none, {"A1", "A2"}), "");
    EXPECT_EQ(none, (std::vector<std::string>{"A1", "A2"}));
}

TEST(ReplayLogCheck, QuotedFieldsKeepTheirCommasQuotesAndLineBreaks) {
    const auto rows = CsvRows("a,\"O'Brien, Jr.\",\"say \"\"hi\"\"\",\"two\r\nlines\",\r\nnext\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "O'Brien, Jr.", "say \"hi\"", "two\r\nlines", ""}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"next"}));
}

// A name that begins like a formula ("-1", "=Lee, Jr.") is written after an apostrophe; the check
// reads it as the game's windows show it, so such a batter bats in his turn and his at-bats count.
TEST(ReplayLogCheck, ANameTheWriterGuardsIsReadAsTheGameHasIt) {
    const std::vector<std::string> names = {"-1", "=Lee, Jr.", "+Ann", "@Bo", "'Tis", "O'Brien"};
    std::string rows;
    for (const std::string& name : names) {
        playbyplay::ReplayPlay play;
        play.pitcher = name;
        play.outsBefore = "0";
        play.result = "Single xLF";
        play.batter = name;
        play.moves = {"", "", "", "b_1"};
        play.text = "Single-xLF......." + name;
        rows += playbyplay::ReplayFile::PlayRow(play) + "\r\n";
    }
    const auto read = CsvRows(rows);
    ASSERT_EQ(read.size(), names.size());
    LinesShown shown;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(read[i][0], names[i]);
        EXPECT_EQ(read[i][3], names[i]);
        // Each man pitches to himself: his single is a hit allowed too.
        shown[names[i]] = {{stats::kAtBatsCol, 1}, {stats::kSinglesCol, 1}, {stats::kHitsAllowedCol, 1}};
    }
    BattingOrders orders;
    orders.visitors = names;
    EXPECT_EQ(BattersInTurn(rows, orders), "");
    EXPECT_EQ(CheckLines(rows, shown), "");
}

}  // namespace
