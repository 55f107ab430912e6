// The whole-game check of the replay log, on small logs written by hand: what it must find and
// what it must let pass.
#include <gtest/gtest.h>

#include <string>

#include "support/ReplayLogCheck.h"

namespace {

using testing_support::CheckReplayLog;
using testing_support::CsvRows;
using testing_support::ReplayLogGame;

const std::string kHeader = " , , , , , , , , ,Harbor,Bay,\r\n";
const std::string kFinal = " , , , , , , , , , , ,FINAL\r\n";
std::string Banner(const std::string& half) { return ",,,,,,,,******************** [End " + half + "]\r\n"; }
std::string Play(const std::string& moves, const std::string& text = "Groundball-SS.......Al Able") {
    return "Pete Pitch,0, ,Al Able," + moves + ",,,,," + text + "\r\n";
}

TEST(ReplayLogCheck, FindsLostRowsAndRunsAndLetsErrorsAndWalkOffsPass) {
    const std::string run = Play(",,,b_H", "HOMER");
    struct Case {
        const char* name;
        std::string log;
        const char* visitor1;  // the line-score cells of the first inning
        const char* home1;
        int plays;
        bool homeWon;
        const char* fault;  // "" when the log holds, else the start of what is wrong
    };
    const Case cases[] = {
        {"agrees", kHeader + run + Banner("T1") + Play(",,,b_0") + kFinal, "1", "0", 2, false, ""},
        {"no FINAL row after a walk-off hit", kHeader + Play(",,,b_0") + Banner("T1") + run, "0", "1", 2,
         true, ""},
        {"the top of the first lost", kHeader + Banner("T1") + Play(",,,b_0"), "0", "0", 2, false,
         "no row in T1 before its banner"},
        {"a banner lost", kHeader + Play(",,,b_0") + Play(",,,b_0") + Banner("B1"), "0", "0", 2, false,
         "the banner"},
        {"a scoring row lost", kHeader + Play(",,,b_0") + Banner("T1") + Play(",,,b_0"), "1", "0", 3, false,
         "T1: the log brings home 0, the line score has 1; 2 play rows for 3"},
        {"an error moves a runner home without a code",
         kHeader + Play("2_3,,,b_0E2") + Banner("T1") + Play(",,,b_0"), "1", "0", 2, false, ""},
        {"a dropped pop-up's own row",
         kHeader + Play(",,,b_0", "Popup-SS") + Play(",,,", "ERR6--Popup to SS") + Banner("T1") +
             Play(",,,b_0"),
         "1", "0", 2, false, ""},
        {"a walk-off's runs past the winning run",
         kHeader + Play(",,,b_0") + Banner("T1") + Play("3_H,2_H,,b_2", "Double"), "0", "1", 2, true, ""},
        {"the same runs in a half that is no walk-off",
         kHeader + Play("3_H,2_H,,b_2", "Double") + Banner("T1") + Play(",,,b_0"), "1", "0", 2, false,
         "T1: the log brings home 2, the line score has 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayLogGame game;
        game.visitorCells = {c.visitor1};
        game.homeCells = {c.home1};
        game.plays = c.plays;
        game.homeWon = c.homeWon;
        const std::string fault = CheckReplayLog(c.log, game);
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
        }
    }
}

TEST(ReplayLogCheck, QuotedFieldsKeepTheirCommasQuotesAndLineBreaks) {
    const auto rows = CsvRows("a,\"O'Brien, Jr.\",\"say \"\"hi\"\"\",\"two\r\nlines\",\r\nnext\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "O'Brien, Jr.", "say \"hi\"", "two\r\nlines", ""}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"next"}));
}

}  // namespace
