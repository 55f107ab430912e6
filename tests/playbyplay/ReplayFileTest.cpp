#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "flow/Flow.h"
#include "platform/TextFile.h"
#include "platform/basic/ErrorNumberOf.h"
#include "playbyplay/PlayByPlayFixture.h"
#include "playbyplay/ReplayFile.h"
#include "savegame/SaveGameFixture.h"
#include "support/DiskFull.h"
#include "support/ReplayLogCheck.h"

namespace playbyplay_test {
namespace {

using playbyplay::ReplayFile;

class ReplayFileTest : public PlayByPlayFixture {
  protected:
    ReplayFileTest() {
        main().ReplayReady = 1;
        main().tb_OutsAdjust.Text = "1";
    }
    std::filesystem::path File() { return p.folder / "gamedata" / "Harbor_at_Bay.csv"; }
    std::string Written() { return platform::TextFile::ReadText(File()); }
    // Three outs in the bottom of the ninth with the home team on `homeRuns` against the visitors'
    // two, and the finish of the play that made them.
    void NinthEndsWithHomeOn(const char* homeRuns) {
        main().tb_INN.Text = "9";
        main().tb_INN_status.Text = "B";
        main().tb_TOTAL_OUTS.Text = "51";
        main().lbl_VisitorScore.Caption = "2";
        main().lbl_HomeScore.Caption = homeRuns;
        pbp().EndOfGameAfterFinish();
    }
};

TEST_F(ReplayFileTest, TheSwitchAndTheFirstRowsOfAGame) {
    pbp().GameReplayData();
    pbp().WriteReplayHeader();
    EXPECT_FALSE(std::filesystem::exists(File()));

    Tick(main().cb_GameReplay, true);
    EXPECT_TRUE(main().mnuGameReplay.Checked);
    pbp().WriteReplayHeader();
    vars().PlayResult = "K";
    vars().PlayText = "K";
    main().ReplayMoves = {"b_0", "", "", ""};
    pbp().GameReplayData();
    // A plate appearance writes one row; the codes recorded after it go with nothing.
    main().ReplayMoves = {"b_1", "", "", ""};
    pbp().GameReplayData();
    for (const std::string& move : main().ReplayMoves) EXPECT_EQ(move, "");
    NextPlay();
    main().PendingReplayBanner = "******************** [End T2]";
    vars().PlayResult = "BB";
    vars().HitBarText = "BB";
    vars().PlayText = "BB.......Al Able";
    main().ReplayMoves = {"b_1", "1_2", "", "3_3"};
    pbp().GameReplayData();

    EXPECT_EQ(Written(),
              " , , , , , , , , ,Harbor,Bay,\r\n"
              "Pete Pitch,1,K ,Al Able,,,,b_0,,,,,K\r\n"
              ",,,,,,,,******************** [End T2]\r\n"
              "Pete Pitch,1,BB ,Al Able,3_3,,1_2,b_1,,,,,BB.......Al Able\r\n");
    EXPECT_EQ(main().PendingReplayBanner, "");
    for (const std::string& move : main().ReplayMoves) EXPECT_EQ(move, "");

    Tick(main().cb_GameReplay, false);
    EXPECT_FALSE(main().mnuGameReplay.Checked);
}

TEST_F(ReplayFileTest, NothingIsWrittenBeforeTheFirstBallIsReady) {
    Tick(main().cb_GameReplay, true);
    main().ReplayReady = 0;
    vars().PlayResult = "BB";
    pbp().GameReplayData();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// A later game of the run gets its own header: its play-by-play is still empty at "Next Up...".
TEST_F(ReplayFileTest, EveryGameGetsItsHeader) {
    Tick(main().cb_GameReplay, true);
    ReplayFile::Append(File(), "an earlier game");
    main().AtBatStarted = 1;
    vars().TickerText = "\r\n* K.......Al Able   ";
    pbp().WriteReplayHeader();
    EXPECT_EQ(Written(), "an earlier game\r\n");
    vars().TickerText.clear();
    pbp().WriteReplayHeader();
    EXPECT_EQ(Written(), "an earlier game\r\n , , , , , , , , ,Harbor,Bay,\r\n");
}

// Switched on in mid-game, the file still starts with its header, and only once.
TEST_F(ReplayFileTest, ARecordingSwitchedOnInMidGameStartsWithItsHeader) {
    main().AtBatStarted = 1;
    vars().TickerText = "\r\n* K.......Al Able   ";
    Tick(main().cb_GameReplay, true);
    pbp().WriteReplayHeader();
    pbp().WriteReplayHeader();
    EXPECT_EQ(Written(), " , , , , , , , , ,Harbor,Bay,\r\n");
}

// Switched on after "Next Up..." has brought up the batter, the header comes before the play's row,
// and the next "Next Up..." writes no second one.
TEST_F(ReplayFileTest, ARecordingSwitchedOnBeforeThePitchStartsWithItsHeader) {
    main().AtBatStarted = 1;
    vars().TickerText = "\r\n* K.......Al Able   ";
    Tick(main().cb_GameReplay, true);
    vars().PlayResult = "K";
    vars().PlayText = "K";
    main().ReplayMoves = {"b_0", "", "", ""};
    pbp().GameReplayData();
    pbp().WriteReplayHeader();
    EXPECT_EQ(Written(),
              " , , , , , , , , ,Harbor,Bay,\r\n"
              "Pete Pitch,1,K ,Al Able,,,,b_0,,,,,K\r\n");
}

// A game recorded from mid-game on (switched on late, or a loaded game) into a file that ends with a
// finished game's FINAL row starts its rows with its header, whether "Next Up..." or its first play
// writes first; after an unfinished game's rows (those its save left) it goes on without one.
TEST_F(ReplayFileTest, AGameRecordedInMidGameAfterAFinishedOneStartsWithItsHeader) {
    const std::string header = " , , , , , , , , ,Harbor,Bay,\r\n";
    const std::string row = "Pete Pitch,1,K ,Al Able,,,,b_0,,,,,K\r\n";
    const std::string finished = header + row + ReplayFile::FinalRow() + "\r\n";
    struct Case {
        const char* what;
        std::string before;
        bool nextUpFirst;
        std::string added;
    };
    const Case cases[] = {
        {"after a finished game, at Next Up", finished, true, header + row},
        {"after a finished game, at the play", finished, false, header + row},
        {"after an unfinished game, at Next Up", header + row, true, row},
        {"after an unfinished game, at the play", header + row, false, row},
    };
    main().AtBatStarted = 1;
    vars().TickerText = "\r\n* BB.......Al Able   ";
    Tick(main().cb_GameReplay, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(File());
        ReplayFile::Append(File(), c.before.substr(0, c.before.size() - 2));  // its CR LF is the row's
        if (c.nextUpFirst) pbp().WriteReplayHeader();
        NextPlay();
        vars().PlayResult = "K";
        vars().PlayText = "K";
        main().ReplayMoves = {"b_0", "", "", ""};
        pbp().GameReplayData();
        pbp().WriteReplayHeader();  // the next "Next Up..."
        EXPECT_EQ(Written(), c.before + c.added);
    }
}

// The player finishes a recorded game, starts the game again and loads a game of the same pairing
// saved earlier, and records it: its rows start with their header after the finished game's FINAL
// row and end with their own.
class LoadedGameReplay : public savegame_test::SaveGameFixture {};

TEST_F(LoadedGameReplay, ALoadedGameAfterAFinishedOneStartsWithItsHeader) {
    const std::unique_ptr<testing_support::HeadlessProgram> first = Started();
    PlayTo(*first, 3);
    const std::filesystem::path saved = first->root / "gamedata" / "saved.klv";
    Save(*first, saved);
    MainOf(*first).mnuGameReplay.Checked = true;
    EXPECT_FALSE(PlayUntil(
        *first, [](const shell::Main&) { return false; }, 7));
    const std::filesystem::path file =
        ReplayFile::PathFor(first->root / "gamedata", testing_support::kFoxes, testing_support::kHerons);
    const std::string finished = platform::TextFile::ReadText(file);
    ASSERT_TRUE(finished.ends_with(ReplayFile::FinalRow() + "\r\n"));

    testing_support::HeadlessProgram again(first->root, first->io.wallStart + 3600);
    again.program->Start();
    again.io.dialogs.QueueOpenFile(
        (testing_support::Ballparks(again) / testing_support::WholeGameSettings{}.ballpark).string());
    AsUser(again, [&] { MainOf(again).mnu_Layout.DeliverClick(); });
    Load(again, saved);
    ASSERT_EQ(again.program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
    MainOf(again).mnuGameReplay.Checked = true;
    EXPECT_FALSE(PlayUntil(
        again, [](const shell::Main&) { return false; }, 7));

    const std::string all = platform::TextFile::ReadText(file);
    ASSERT_TRUE(all.starts_with(finished));
    const auto rows = testing_support::CsvRows(std::string_view(all).substr(finished.size()));
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows.front(), testing_support::CsvRows(
                                ReplayFile::HeaderRow(testing_support::kFoxes, testing_support::kHerons))
                                .front());
    EXPECT_EQ(rows[1].size(), 13u);  // a play's row
    EXPECT_EQ(rows.back().back(), "FINAL");
}

// A game whose first batter was walked intentionally has told a play but started no at-bat: the
// next "Next Up..." writes no second header into its rows.
TEST_F(ReplayFileTest, AWalkBeforeTheFirstAtBatLeavesOneHeader) {
    Tick(main().cb_GameReplay, true);
    main().AtBatStarted = 0;
    pbp().WriteReplayHeader();
    vars().TickerText = "\r\n* BB.......Al Able   ";
    pbp().WriteReplayHeader();
    EXPECT_EQ(Written(), " , , , , , , , , ,Harbor,Bay,\r\n");
}

TEST_F(ReplayFileTest, TheBattersCodeFollowsTheResult) {
    struct Case {
        const char* result;
        const char* hitBar;
        int errorBases;
        const char* expected;
    };
    const Case cases[] = {
        {"Single", "", 0, "b_1"},    {"Double", "", 0, "b_2"},    {"Triple", "", 0, "b_3"},
        {"HOME RUN!", "", 0, "b_H"}, {"BB", "BB", 0, "b_1"},      {"K", "K", 0, "b_0"},
        {"Flyball", "", 1, "b_0E1"}, {"Flyball", "", 2, "b_0E2"}, {"Flyball", "", 0, "b_0"},
        {"Popfly", "", 1, "b_0E1"},  {"Popfly", "", 2, "b_0"},    {"", "", 0, "caller"},
        {"single", "", 0, "caller"}, {"Single", "K", 0, "b_0"},
    };
    Tick(main().cb_GameReplay, true);
    std::string expected = " , , , , , , , , ,Harbor,Bay,\r\n";
    for (const Case& c : cases) {
        vars().PlayResult = c.result;
        vars().HitBarText = c.hitBar;
        vars().PlayText = "";
        main().ErrorBases = static_cast<std::int16_t>(c.errorBases);
        main().ReplayMoves = {"caller", "", "", ""};
        vars().ReplayRowDone = false;
        pbp().GameReplayData();
        expected += "Pete Pitch,1," + std::string(c.result) + " ,Al Able,,,," + c.expected + ",,,,,\r\n";
    }
    EXPECT_EQ(Written(), expected);
}

// A steal or a stretched hit moves one man between plate appearances' rows: its own row, after
// the banner due, and the game it ends closes with its FINAL row once its play was finished.
TEST_F(ReplayFileTest, RunnerRowsAndTheFinalRowOfAGameEndedAfterItsPlay) {
    Tick(main().cb_GameReplay, true);
    main().ReplayReady = 0;
    main().PendingReplayBanner = "******************** [End B4]";
    pbp().ReplayRunnerRow("SB 2B", 1, "1_2", "0", "Ray Run is SAFE at 2nd with a stolen base!");
    pbp().ReplayRunnerRow("Triple LC", 3, "3_H", "1", "Al Able stretches it to a HOMER!");
    EXPECT_EQ(main().ReplayReady, 1);
    // Not over: nothing; over by the rules now: one FINAL row.
    NinthEndsWithHomeOn("2");
    NinthEndsWithHomeOn("3");
    EXPECT_TRUE(main().lbl_GameOver.Visible);
    pbp().EndOfGameAfterFinish();
    EXPECT_EQ(Written(),
              " , , , , , , , , ,Harbor,Bay,\r\n"
              ",,,,,,,,******************** [End B4]\r\n"
              "Pete Pitch,0,SB 2B,Al Able,,,1_2,,,,,,Ray Run is SAFE at 2nd with a stolen base!\r\n"
              "Pete Pitch,1,Triple LC,Al Able,3_H,,,,,,,,Al Able stretches it to a HOMER!\r\n"
              " , , , , , , , , , , ,FINAL\r\n");
}

// A row the disk takes only part of (it is full) is taken back and reported, and recording stops; a
// row a crash cut short stays a line of its own. Either way the next game of the pairing writes its
// header and rows as lines of their own, and so does the base-state log.
TEST_F(ReplayFileTest, ARowCutShortNeverJoinsTheNextOne) {
    const std::string header = ReplayFile::HeaderRow("Harbor", "Bay") + "\r\n";
    const std::string row = "Pete Pitch,1,K ,Al Able,,,,b_0,,,,,K\r\n";
    const std::string finalRow = ReplayFile::FinalRow() + "\r\n";
    const std::filesystem::path baseState = p.folder / "gamedata" / "BaseStateData.csv";
    const std::string baseLine = "0,Smith,Harbor\r\n";  // bases empty, the range card, the team at bat
    const auto reported = [&](const std::function<void()>& write) {
        const long before = program().errorReport.Count();
        write();
        return program().errorReport.Count() == before ? 0 : program().errorReport.LastReport()->number;
    };
    const auto play = [&] {
        NextPlay();
        vars().PlayResult = "K";
        vars().PlayText = "K";
        main().ReplayMoves = {"b_0", "", "", ""};
        pbp().GameReplayData();
    };
    // The next game of the pairing, recorded: its first "Next Up..." and its first play.
    const auto nextGame = [&] {
        main().lbl_GameOver.Visible = false;
        vars().FinalRowDone = false;
        vars().TickerText.clear();
        Tick(main().cb_GameReplay, true);
        pbp().WriteReplayHeader();
        play();
    };
    // "Next Up..." reports what the base-state log raises.
    const auto logBaseState = [&] { return ErrorNumberOf([&] { program().flow.MenOnBase(); }); };
    struct Case {
        const char* what;
        std::filesystem::path file;
        std::string before;        // what the file holds
        std::function<int()> cut;  // the write the full disk cuts short, and the error it gives;
                                   // nullptr: a crash cut the last row short
        std::function<void()> next;
        std::string added;  // what the next writes add
    };
    const Case cases[] = {
        {"a play's row", File(), header, [&] { return reported(play); }, nextGame, header + row},
        {"a game's header", File(), header + row + finalRow,
         [&] { return reported([&] { pbp().WriteReplayHeader(); }); }, nextGame, header + row},
        {"the FINAL row", File(), header + row, [&] { return reported([&] { NinthEndsWithHomeOn("3"); }); },
         nextGame, header + row},
        {"a base-state line", baseState, baseLine, logBaseState, [&] { logBaseState(); }, baseLine},
        {"a play's row a crash cut short", File(), header + "Pete Pitch,1,K ,Al", nullptr, nextGame,
         "\r\n" + header + row},
    };
    main().chk_BaseState.Value = forms::vbChecked;
    main().fra_RangeData[0].Caption = "Smith";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(c.file, std::ios::binary | std::ios::trunc) << c.before;
        main().lbl_GameOver.Visible = false;
        vars().FinalRowDone = false;
        vars().TickerText = "\r\n* K.......Al Able   ";  // a game under way
        Tick(main().cb_GameReplay, true);
        if (c.cut) {
            int error = 0;
            {
                const testing_support::DiskFullAfter full(c.file, 5);
                error = c.cut();
            }
            EXPECT_EQ(error, 75);
            EXPECT_EQ(platform::TextFile::ReadText(c.file), c.before);
            if (c.file == File()) {
                EXPECT_FALSE(main().mnuGameReplay.Checked);
            }
        }
        c.next();
        EXPECT_EQ(platform::TextFile::ReadText(c.file), c.before + c.added);
    }
}

TEST(ReplayFieldTest, FieldsAreQuotedAndFormulasNeutralised) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Al Able", "Al Able"},
        {"O'Brien, Jr.", "\"O'Brien, Jr.\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line\r\nbreak", "\"line\r\nbreak\""},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+1", "'+1"},
        {"-2", "'-2"},
        {"@cmd", "'@cmd"},
        {"=a,b", "\"'=a,b\""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplayFile::Field(c.text), c.field) << c.text;
}

TEST(ReplayFieldTest, TheFileNameStaysInsideGamedata) {
    const std::filesystem::path folder = "/game/gamedata";
    EXPECT_EQ(ReplayFile::PathFor(folder, "Harbor", "Bay"), folder / "Harbor_at_Bay.csv");
    EXPECT_EQ(ReplayFile::PathFor(folder, "../../etc/x", "C:\\a"), folder / ".._.._etc_x_at_C__a.csv");
    EXPECT_EQ(ReplayFile::PathFor(folder, "..", ".."), folder / ".._at_...csv");
}

// Names the file system cannot take are cut, each side at a whole character, and tagged by the whole
// name, so the file is written and two pairings that begin alike stay apart.
TEST(ReplayFieldTest, ANameTooLongForTheFileSystemIsShortened) {
    const std::filesystem::path folder = "/game/gamedata";
    const std::string longA(200, 'A');
    const std::string longB(200, 'B');
    const std::string accented = std::string(150, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9";  // "xx...ééé"
    const struct {
        const char* what;
        std::string visitor, home;
        bool shortened;
    } cases[] = {
        {"short names", "Harbor", "Bay", false},
        {"exactly the limit", std::string(60, 'v'), std::string(60 - 8, 'h'), false},
        {"a byte over", std::string(60, 'v'), std::string(60 - 7, 'h'), true},
        {"both long", longA, longB, true},
        {"one long, one short", longA + longA, "Bay", true},
        {"cut inside a character", accented, accented, true},
    };
    constexpr std::size_t kLimit = 120;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto name = ReplayFile::NameFor(folder, c.visitor, c.home, kLimit);
        const std::string file = name.path.filename().string();
        EXPECT_EQ(name.path.parent_path(), folder);
        EXPECT_EQ(name.shortened, c.shortened);
        EXPECT_LE(file.size(), kLimit);
        EXPECT_EQ(file.substr(file.size() - 4), ".csv");
        EXPECT_NE(file.find("_at_"), std::string::npos);
        // Whole UTF-8 characters only.
        EXPECT_EQ(platform::TextFile::FromWindows1252(platform::TextFile::ToWindows1252(file)), file);
        if (!c.shortened) {
            EXPECT_EQ(file, c.visitor + "_at_" + c.home + ".csv");
        }
    }
    EXPECT_EQ(ReplayFile::NameFor(folder, "Bay", longA + longA, kLimit).path.filename().string().substr(0, 7),
              "Bay_at_");
    EXPECT_NE(ReplayFile::NameFor(folder, longA + "1", longB, kLimit).path,
              ReplayFile::NameFor(folder, longA + "2", longB, kLimit).path);
    EXPECT_EQ(ReplayFile::NameFor(folder, longA, longB, kLimit).path,
              ReplayFile::NameFor(folder, longA, longB, kLimit).path);
}

// The game tells the player once, at the game's first rows, and records under the shortened name.
TEST_F(ReplayFileTest, APairingWithATooLongFileNameIsRecordedUnderAShortenedOne) {
    const std::string visitor(200, 'V');
    const std::string home = "The " + std::string(200, 'H');
    stats().lbl_VisTeam.Caption = visitor;
    stats().lbl_HomeTeam.Caption = home;
    Tick(main().cb_GameReplay, true);
    pbp().WriteReplayHeader();
    vars().PlayResult = "K";
    vars().PlayText = "K";
    pbp().GameReplayData();

    const std::filesystem::path file = ReplayFile::PathFor(p.folder / "gamedata", visitor, home);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_LE(file.filename().string().size(), 255u);
    EXPECT_EQ(platform::TextFile::ReadLines(file).size(), 2u);
    ASSERT_EQ(p.io.dialogs.Messages().size(), 1u);
    const platform::DialogCall message = p.io.dialogs.Messages()[0];
    EXPECT_EQ(message.text, "The team names \"" + visitor + "\" and \"" + home +
                                "\" make a replay file name too long for the file system, so this game's "
                                "replay is recorded in the gamedata folder as " +
                                file.filename().string() + ".");
    EXPECT_EQ(message.icon, platform::MsgBoxIcon::Information);
    EXPECT_TRUE(main().mnuGameReplay.Checked);
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

// A write that fails is reported once, recording stops, and the play is finished all the same.
TEST_F(ReplayFileTest, AFailedWriteIsReportedAndThePlayGoesOn) {
    std::filesystem::remove_all(p.folder / "gamedata");
    std::ofstream(p.folder / "gamedata") << "not a folder";
    Tick(main().cb_GameReplay, true);
    vars().PlayResult = "K";
    vars().PlayText = "K.......Al Able";
    main().ReplayMoves = {"b_0", "", "", ""};
    pbp().GameReplayData();
    pbp().GameReplayData();
    pbp().ResultsTicker();

    EXPECT_EQ(p.io.dialogs.Calls().size(), 1u);
    EXPECT_EQ(main().cb_GameReplay.Value, forms::vbUnchecked);
    EXPECT_FALSE(main().mnuGameReplay.Checked);
    EXPECT_TRUE(main().lbl_Command3.Enabled);
    EXPECT_EQ(main().lb_ResultsTicker.Text.get(), "\r\n* K.......Al Able   ");
}

}  // namespace
}  // namespace playbyplay_test
