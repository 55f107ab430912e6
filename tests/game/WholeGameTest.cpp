// Whole seeded games played as a player plays them, with the screen checked after every play: the
// outs that end each half inning, the men on base as the lights, the labels, the runner queue and
// the pitcher-owned runner entries show them, and the line score against the scoreboard and the
// batters' lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "builder/Tables.h"
#include "platform/basic/Conversions.h"
#include "platform/db/Database.h"
#include "platform/headless/ScriptedDialogs.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "support/TempFolder.h"
#include "support/WholeGame.h"
#include "teams/PlayerDataForm.h"

namespace {

using testing_support::HeadlessProgram;
using testing_support::kSampleTeams;
using testing_support::PlayWholeGame;
using testing_support::WholeGameResult;
using testing_support::WholeGameSettings;

constexpr forms::Color kOccupied = 65280;  // a lit base

double Number(const std::string& text) { return basic::Val(text); }

// What the screen must agree on after every play. The outs are followed change by change, as the
// half inning changes: it closes at 3 outs, or at 4 after a play that made two outs.
class ScreenWatch {
  public:
    // The game of `settings` watched from its start and after every play.
    void Over(WholeGameSettings& settings) {
        settings.started = [this](Program& program) { Start(program); };
        settings.afterPlay = [this](Program& program) { return AfterPlay(program); };
    }

    void Start(Program& program) {
        shell::Main& m = program.forms.Get<shell::Main>();
        Vars& v = program.vars;
        // The half changes before the count goes back to 0: it still reads the closing outs.
        m.Subscribe([this, &m, &v](const forms::Notice& notice) {
            if (notice.control == &m.tb_OUTS && notice.prop == forms::PropId::Text)
                m_counts += " " + m.tb_OUTS.Text.get();
            if (notice.control != &m.tb_INN_status || !m_fault.empty()) return;
            const double outs = Number(m.tb_OUTS.Text);
            if (outs != 3 && !(outs == 4 && m_outsBefore == 2))
                m_fault = "a half inning closed at " + basic::CStr(outs) + " outs, " +
                          basic::CStr(m_outsBefore) + " before the play: " + v.PlayText + " [counts" +
                          m_counts + "] bases " + m_basesBefore;
        });
    }

    std::string AfterPlay(Program& program) {
        if (!m_fault.empty()) return m_fault;
        shell::Main& m = program.forms.Get<shell::Main>();
        std::ostringstream fault;
        const bool over = m.lbl_GameOver.Visible.get();
        // A ground-ball error ends its play while the ball still rolls, with the ball's own out taken
        // back in advance: the count is one short until the ball arrives.
        const double outs = Number(m.tb_OUTS.Text) + (m.Timer2.Enabled.get() ? 1 : 0);
        if (!over && (outs < 0 || outs > 2)) fault << "the half inning goes on at " << outs << " outs; ";
        m_outsBefore = outs;
        m_basesBefore =
            m.lb_BaseRunner.ListCount() == 4
                ? m.lb_BaseRunner.List(3) + "," + m.lb_BaseRunner.List(2) + "," + m.lb_BaseRunner.List(1)
                : "?";
        m_counts.clear();

        struct Base {
            forms::Label& light;
            forms::Label& runner;
            int queueItem;
        };
        const Base bases[] = {
            {m.lbl_1B, m.lbl_1Brunner, 3}, {m.lbl_2B, m.lbl_2Brunner, 2}, {m.lbl_3B, m.lbl_3Brunner, 1}};
        if (over) {
            // A walk-off leaves its runners standing; a game ended by the third out empties the bases.
            for (const Base& base : bases) {
                if (base.runner.Visible.get() && base.light.BackColor.get() != kOccupied)
                    fault << "at GAME OVER '" << base.runner.Caption.get() << "' stands by the empty "
                          << base.light.Name() << "; ";
            }
        } else {
            int runners = 0;
            if (m.lb_BaseRunner.ListCount() != 4)
                fault << "the runner queue holds " << m.lb_BaseRunner.ListCount() << "; ";
            for (const Base& base : bases) {
                const bool lit = base.light.BackColor.get() == kOccupied;
                const bool labelled = base.runner.Caption.get() != ".";
                const bool queued =
                    m.lb_BaseRunner.ListCount() == 4 && m.lb_BaseRunner.List(base.queueItem) != ".";
                if (lit != labelled || labelled != queued)
                    fault << base.light.Name() << " lit " << lit << ", label '" << base.runner.Caption.get()
                          << "', queue '"
                          << (m.lb_BaseRunner.ListCount() == 4 ? m.lb_BaseRunner.List(base.queueItem) : "")
                          << "'; ";
                runners += queued ? 1 : 0;
            }
            // Each man on base has his own entry, the lead runner's first: a later run is charged to
            // the pitcher who let that runner on.
            std::string onBase;
            std::string owners;
            for (int item = 1; item <= 3 && m.lb_BaseRunner.ListCount() == 4; ++item) {
                if (m.lb_BaseRunner.List(item) != ".") onBase += m.lb_BaseRunner.List(item) + ";";
            }
            for (int i = 0; i < m.lb_PitcherOwnedRunner.ListCount(); ++i) {
                const std::string entry = m.lb_PitcherOwnedRunner.List(i);
                owners += entry.substr(0, entry.find('=')) + ";";
            }
            if (m.lb_PitcherOwnedRunner.ListCount() != runners || owners != onBase)
                fault << runners << " on base (" << onBase << ") but pitcher-owned entries of " << owners
                      << "; ";
        }

        if (Number(m.tb_INN.Text) <= stats::kLastInningCol) {
            stats::StatsForm& s = program.forms.Get<stats::StatsForm>();
            const forms::FlexGrid& line = s.grd_BoxScore;
            struct Side {
                const char* name;
                int row;
                forms::Label& runs;
                forms::Label& hits;
                const forms::FlexGrid& batters;
            };
            const Side sides[] = {
                {"visitors", stats::kVisitorRow, m.lbl_VisitorScore, m.lbl_VisHit, s.grd_VisStats},
                {"home", stats::kHomeRow, m.lbl_HomeScore, m.lbl_HomeHit, s.grd_HomeStats}};
            for (const Side& side : sides) {
                double cells = 0;
                for (int col = 1; col <= stats::kLastInningCol; ++col)
                    cells += Number(line.TextMatrix(side.row, col));
                const double r = Number(line.TextMatrix(side.row, stats::kRunsCol));
                const double h = Number(line.TextMatrix(side.row, stats::kHitsCol));
                double hits = 0;
                for (int row = 1; row < side.batters.Rows; ++row) {
                    for (int col = 4; col <= 7; ++col)
                        hits += Number(side.batters.TextMatrix(row, col));  // 1B..HR
                }
                if (cells != r) fault << side.name << "' innings sum to " << cells << ", R is " << r << "; ";
                if (r != Number(side.runs.Caption))
                    fault << side.name << "' R " << r << ", scoreboard " << side.runs.Caption.get() << "; ";
                if (hits != h) fault << side.name << "' batters have " << hits << " hits, H is " << h << "; ";
                if (h != Number(side.hits.Caption))
                    fault << side.name << "' H " << h << ", scoreboard " << side.hits.Caption.get() << "; ";
            }
        }
        return fault.str();
    }

  private:
    double m_outsBefore = 0;
    std::string m_counts;
    std::string m_basesBefore;
    std::string m_fault;
};

// The stored rows of the saved game against the statistics window and the scoreboard.
void ExpectStoredAsShown(HeadlessProgram& game, const std::string& gameId) {
    Program& program = *game.program;
    const shell::Main& m = program.forms.Get<shell::Main>();
    const stats::StatsForm& s = program.forms.Get<stats::StatsForm>();
    db::Database database = db::Database::Open((game.folder.Path() / "KLVBB.db").string());
    const auto number = [](const std::string& text) { return basic::Val(text); };

    const db::Result batting = database.Query(
        "SELECT Batter, k, BB, \"1B\", \"2B\", \"3B\", HR, SB, RBI, AB, Team FROM Batting WHERE GameID = ? "
        "ORDER BY rowid",
        {gameId});
    const db::Result pitching = database.Query(
        "SELECT Pitcher, k, BB, Hits, HR, Runs, IP, Team FROM Pitching WHERE GameID = ? ORDER BY rowid",
        {gameId});
    std::size_t b = 0, p = 0;
    for (const forms::FlexGrid* grid : {&s.grd_HomeStats, &s.grd_VisStats}) {
        for (int r = 1; r <= grid->Rows - 2; ++r, ++b) {
            ASSERT_LT(b, batting.rows.size());
            EXPECT_EQ(batting.Text(b, 0), grid->TextMatrix(r, stats::kBatterNameCol));
            for (int c = stats::kBatterFirstCountCol; c <= stats::kBatterLastCountCol; ++c)
                EXPECT_EQ(number(batting.Text(b, static_cast<std::size_t>(c - 1))),
                          number(grid->TextMatrix(r, c)))
                    << grid->TextMatrix(r, stats::kBatterNameCol) << " column " << c;
        }
        for (int r = 1; r <= grid->Rows - 2; ++r) {
            if (grid->TextMatrix(r, stats::kPitcherNameCol).empty()) continue;
            ASSERT_LT(p, pitching.rows.size());
            EXPECT_EQ(pitching.Text(p, 0), grid->TextMatrix(r, stats::kPitcherNameCol));
            for (int c = stats::kPitcherFirstCountCol; c <= stats::kInningsPitchedCol; ++c)
                EXPECT_NEAR(number(pitching.Text(p, static_cast<std::size_t>(c - stats::kPitcherNameCol))),
                            number(grid->TextMatrix(r, c)), 1e-9)
                    << grid->TextMatrix(r, stats::kPitcherNameCol) << " column " << c;
            ++p;
        }
    }
    EXPECT_GE(b, 18u);  // nine batters a side at the least
    EXPECT_EQ(b, batting.rows.size());
    EXPECT_EQ(p, pitching.rows.size());

    const db::Result box = database.Query(
        "SELECT Runs, Hits, Errors, Host FROM BoxScores WHERE GameID = ? ORDER BY rowid", {gameId});
    ASSERT_EQ(box.rows.size(), 2u);
    // The visitors' row first; the errors on a side's box are those its fielders made.
    EXPECT_EQ(number(box.Text(0, 0)), number(m.lbl_VisitorScore.Caption));
    EXPECT_EQ(number(box.Text(0, 1)), number(m.lbl_VisHit.Caption));
    EXPECT_EQ(number(box.Text(1, 0)), number(m.lbl_HomeScore.Caption));
    EXPECT_EQ(number(box.Text(1, 1)), number(m.lbl_HomeHit.Caption));
    EXPECT_EQ(number(box.Text(0, 2)) + number(box.Text(1, 2)),
              number(m.lbl_VisitorErrors.Caption) + number(m.lbl_HomeErrors.Caption));
}

struct GameCase {
    int number;
    bool animations;
};

// The teams a saved game's batting rows name, in order.
std::vector<std::string> StoredTeams(const HeadlessProgram& game, const std::string& gameId) {
    db::Database database = db::Database::Open((game.root / "KLVBB.db").string());
    const db::Result rows =
        database.Query("SELECT DISTINCT Team FROM Batting WHERE GameID = ? ORDER BY Team", {gameId});
    std::vector<std::string> teams;
    for (std::size_t r = 0; r < rows.rows.size(); ++r) teams.push_back(rows.Text(r, 0));
    return teams;
}

std::string Describe(const WholeGameSettings& settings, const WholeGameResult& result) {
    std::ostringstream text;
    text << settings.visitor << " at " << settings.home << ", seed " << settings.seed
         << (settings.animations ? ", animated" : ", not animated") << ": " << result.plays << " plays, "
         << result.virtualMs / 1000 << " s";
    return text.str();
}

// The game of `settings` played in `program` to its end, with no fault found and no error box, and
// how it ended, to hold two games played alike against each other: the score, the inning, the plays
// and the whole play-by-play. `copy` names the copy in what a failure says.
std::string PlayedToItsEnd(HeadlessProgram& program, const WholeGameSettings& settings,
                           const std::string& copy) {
    const WholeGameResult result = PlayWholeGame(program, settings);
    SCOPED_TRACE(Describe(settings, result) + copy);
    EXPECT_TRUE(result.gameOver) << result.stall;
    EXPECT_EQ(result.fault, "");
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    const shell::Main& m = program.program->forms.Get<shell::Main>();
    return m.lbl_VisitorScore.Caption.get() + "-" + m.lbl_HomeScore.Caption.get() + " in " +
           m.tb_INN.Text.get() + ", " + std::to_string(result.plays) + " plays\n" +
           program.program->vars.TickerText;
}

class WholeGames : public ::testing::TestWithParam<GameCase> {};

// Each game between the next two sample teams in turn, on its own seed; every few is animated.
TEST_P(WholeGames, EndAndKeepTheScreenSoundAfterEveryPlay) {
    const GameCase game = GetParam();
    const int teams = static_cast<int>(kSampleTeams.size());
    WholeGameSettings settings;
    settings.visitor = kSampleTeams[static_cast<std::size_t>(game.number % teams)];
    settings.home = kSampleTeams[static_cast<std::size_t>((game.number + 1 + game.number / teams) % teams)];
    if (settings.home == settings.visitor)
        settings.home = kSampleTeams[static_cast<std::size_t>((game.number + 2) % teams)];
    settings.seed = 1000 + static_cast<std::uint64_t>(game.number);
    settings.animations = game.animations;
    settings.save = game.number % 4 == 1;
    settings.recordReplay = true;
    // The saved games are looked up in the data and reports window too (game 13 by the O'Dowds).
    settings.reports = settings.save;
    ScreenWatch watch;
    watch.Over(settings);

    HeadlessProgram program;
    const WholeGameResult result = PlayWholeGame(program, settings);
    SCOPED_TRACE(Describe(settings, result));
    EXPECT_TRUE(result.gameOver) << result.stall;
    EXPECT_EQ(result.fault, "");
    EXPECT_EQ(result.replayFault, "");
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_GE(result.plays, 51);  // 17 half innings at the least, three outs each
    if (settings.save) {
        ASSERT_NE(result.gameId, "") << "the game was not saved";
        ExpectStoredAsShown(program, result.gameId);
        EXPECT_EQ(result.reportFault, "");
    }
}

// Games that start the program's run with ground balls, walks and pop-ups before any strikeout or
// ball animation (a whole top of the first in the last one): the replay log holds every plate
// appearance of them.
struct OpeningCase {
    const char* visitor;
    const char* home;
    std::uint64_t seed;
};

class ReplayOpenings : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(ReplayOpenings, KeepEveryRowOfTheGame) {
    WholeGameSettings settings;
    settings.visitor = GetParam().visitor;
    settings.home = GetParam().home;
    settings.seed = GetParam().seed;
    settings.recordReplay = true;
    HeadlessProgram program;
    const WholeGameResult result = PlayWholeGame(program, settings);
    SCOPED_TRACE(Describe(settings, result));
    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_EQ(result.replayFault, "");
}

INSTANTIATE_TEST_SUITE_P(Seeded, ReplayOpenings,
                         ::testing::Values(OpeningCase{"Saltmere Tides", "Thistlecombe Owls", 20269696},
                                           OpeningCase{"Thistlecombe Owls", "Vellacourt Vipers", 20270385},
                                           OpeningCase{"Bramblewick Foxes", "Saltmere Tides", 40}),
                         [](const ::testing::TestParamInfo<OpeningCase>& param) {
                             return "Seed" + std::to_string(param.param.seed);
                         });

// The last play of this game ends a few ticks after GAME OVER shows when nothing is animated, and
// on the same tick when the ball flies: the count of plays must not depend on which.
TEST(WholeGame, CountsTheSamePlaysWhetherAnimatedOrNot) {
    std::vector<int> plays;
    std::vector<std::string> scores;
    for (bool animations : {false, true}) {
        WholeGameSettings settings;
        settings.visitor = kSampleTeams[3];
        settings.home = kSampleTeams[4];
        settings.seed = 718;
        settings.animations = animations;
        HeadlessProgram program;
        const WholeGameResult result = PlayWholeGame(program, settings);
        ASSERT_TRUE(result.gameOver) << result.stall;
        const shell::Main& m = program.program->forms.Get<shell::Main>();
        plays.push_back(result.plays);
        scores.push_back(m.lbl_VisitorScore.Caption.get() + "-" + m.lbl_HomeScore.Caption.get() + " in " +
                         m.tb_INN.Text.get());
    }
    EXPECT_EQ(scores[0], scores[1]);
    EXPECT_EQ(plays[0], plays[1]);
}

// A player who starts a New Game, sets both starters, and starts another New Game with other teams
// before the first pitch plays the second game exactly as if it had been the first.
TEST(WholeGame, ASecondNewGameBeforeTheFirstPitchStartsClean) {
    const auto play = [](bool changedMind, std::string& score) {
        WholeGameSettings settings;
        settings.visitor = kSampleTeams[6];
        settings.home = kSampleTeams[2];
        if (changedMind) {
            settings.firstVisitor = kSampleTeams[0];
            settings.firstHome = kSampleTeams[5];
        }
        settings.seed = 2929;
        settings.save = true;
        ScreenWatch watch;
        watch.Over(settings);
        HeadlessProgram program;
        const WholeGameResult result = PlayWholeGame(program, settings);
        SCOPED_TRACE(Describe(settings, result));
        EXPECT_TRUE(result.gameOver) << result.stall;
        EXPECT_EQ(result.fault, "");
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        const shell::Main& m = program.program->forms.Get<shell::Main>();
        score = m.lbl_VisitorScore.Caption.get() + "-" + m.lbl_HomeScore.Caption.get() + " in " +
                m.tb_INN.Text.get() + ", " + std::to_string(result.plays) + " plays";
        if (result.gameId.empty()) {
            ADD_FAILURE() << "the game was not saved";
            return;
        }
        ExpectStoredAsShown(program, result.gameId);
        const std::vector<std::string> teams = StoredTeams(program, result.gameId);
        ASSERT_EQ(teams.size(), 2u);
        EXPECT_EQ(teams[0], std::min(settings.visitor, settings.home));
        EXPECT_EQ(teams[1], std::max(settings.visitor, settings.home));
    };
    std::string straight, afterAChange;
    play(false, straight);
    play(true, afterAChange);
    EXPECT_EQ(afterAChange, straight);
}

// A message at start-up runs its own event loop, in which the timers tick for as long as the player
// takes to read it: the game that follows is played and saved as any other.
TEST(WholeGame, AStartUpMessageRunsNothingOfAGame) {
    WholeGameSettings settings;
    settings.visitor = kSampleTeams[1];
    settings.home = kSampleTeams[7];
    settings.seed = 4242;
    settings.save = true;
    settings.beforeStart = [](HeadlessProgram& game) {
        game.io.settings.SaveSetting("Menu Editor", "mnu_Backup", "maybe");
        game.io.dialogs.WhileShown([&game](const platform::DialogCall&) { game.io.clock.Advance(3000); });
    };
    HeadlessProgram program;
    const WholeGameResult result = PlayWholeGame(program, settings);
    SCOPED_TRACE(Describe(settings, result));
    EXPECT_TRUE(result.gameOver) << result.stall;
    // The start-up's own message, and no error box.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("neither True nor False"), std::string::npos) << result.errors[0];
    ASSERT_NE(result.gameId, "") << result.notSaved;
    ExpectStoredAsShown(program, result.gameId);
}

// Load Game and New Game chosen while a box of a managed game's play is up (a run scored, a
// refusal) wait for the box and the play: nothing opens under the box, each then meets the game
// under way and is refused with its notice, and the game plays on as one where nothing was chosen.
TEST(WholeGame, LoadGameAndNewGameChosenUnderAPlaysBoxWaitAndChangeNothing) {
    WholeGameSettings settings;
    settings.visitor = kSampleTeams[2];
    settings.home = kSampleTeams[5];
    settings.seed = 5107;
    settings.managed = true;
    int chosen = 0;
    int openedUnderABox = 0;
    std::vector<std::string> endings;
    std::vector<long> notices;
    for (const bool choose : {false, true}) {
        if (choose) {
            settings.beforeStart = [&](HeadlessProgram& game) {
                game.io.dialogs.WhileShown([&game, &chosen, &openedUnderABox](const platform::DialogCall&) {
                    Program& p = *game.program;
                    shell::Main& m = p.forms.Get<shell::Main>();
                    if (p.forms.Get<Main_ctrls>().tb_GameInProgress.Text.get() != "1" ||
                        m.lbl_GameOver.Visible)
                        return;
                    const std::size_t opened = game.io.modal.Opened().size();
                    forms::Menu& command = chosen % 2 == 0 ? m.mnu_LoadGame : m.mnu_LoadTeams;
                    testing_support::AsUser(p, [&] { command.DeliverClick(); });
                    ++chosen;
                    if (game.io.modal.Opened().size() != opened) ++openedUnderABox;
                });
            };
        }
        HeadlessProgram program;
        endings.push_back(PlayedToItsEnd(program, settings, choose ? ", chosen under boxes" : ""));
        const std::vector<std::string>& opened = program.io.modal.Opened();
        notices.push_back(std::count(opened.begin(), opened.end(), "CustMsgBox"));
    }
    EXPECT_GT(chosen, 1);
    EXPECT_EQ(openedUnderABox, 0);
    EXPECT_EQ(endings[0], endings[1]);
    // Each refusal came at rest; two choices under the boxes of one play wait as the later one.
    EXPECT_GT(notices[1], notices[0]);
    EXPECT_LE(notices[1] - notices[0], chosen);
}

// The pointer over the players after every play: each card names the player under it, and the
// game, on its seed, plays exactly as it does untouched.
TEST(WholeGame, HoversNameEveryPlayerAndLeaveTheGameAsItWas) {
    for (const GameCase game : {GameCase{7, false}, GameCase{12, true}}) {
        std::vector<std::string> endings;
        for (bool hovers : {false, true}) {
            WholeGameSettings settings;
            settings.visitor = kSampleTeams[static_cast<std::size_t>(game.number % 9)];
            settings.home = kSampleTeams[static_cast<std::size_t>((game.number + 4) % 9)];
            settings.seed = 2000 + static_cast<std::uint64_t>(game.number);
            settings.animations = game.animations;
            settings.hovers = hovers;
            HeadlessProgram program;
            endings.push_back(PlayedToItsEnd(program, settings, hovers ? ", hovered" : ""));
        }
        EXPECT_EQ(endings[0], endings[1]);
    }
}

// A reliever brought in mid-game through a right click on the pitcher pitches on, and the
// statistics window counts him at the end. On this seed the play before the relief is a misplayed
// ball, which ends without the ticker's own step.
TEST(WholeGame, AReliefFromTheRightClickOnThePitcherEndsInTheStatistics) {
    WholeGameSettings settings;
    settings.visitor = kSampleTeams[0];
    settings.home = kSampleTeams[4];
    settings.seed = 72;
    settings.animations = false;
    settings.hovers = true;
    settings.reliefAfterPlay = 30;
    HeadlessProgram program;
    const WholeGameResult result = PlayWholeGame(program, settings);
    SCOPED_TRACE(Describe(settings, result));
    ASSERT_TRUE(result.gameOver) << result.stall;
    EXPECT_EQ(result.fault, "");
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_NE(result.reliever, "");
    const stats::StatsForm& s = program.program->forms.Get<stats::StatsForm>();
    int rows = 0;
    for (const forms::FlexGrid* grid : {&s.grd_VisStats, &s.grd_HomeStats}) {
        for (int r = 1; r < grid->Rows; ++r) {
            if (grid->TextMatrix(r, stats::kPitcherNameCol) != result.reliever) continue;
            ++rows;
            EXPECT_GT(basic::Val(grid->TextMatrix(r, stats::kInningsPitchedCol)), 0) << result.reliever;
        }
    }
    EXPECT_EQ(rows, 1) << result.reliever;
}

// Changes a player makes in the rosters window between the plays (in turn a pitching change, a pinch
// hitter or runner, two fielders trading places), in games on autoplay and managed, saved and loaded
// mid-game or not: every play's checks hold, each kind of change is made, and a loaded copy makes
// the same changes after the save as the game it was saved from and ends as it did.
TEST(WholeGame, ChangesBetweenThePlaysKeepEveryCheck) {
    using Point = WholeGameSettings::SavePoint;
    struct Case {
        const char* name;
        bool managed;
        Point saveAt;
        int every;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"on autoplay", false, Point::None, 3, 6101},
        {"managed", true, Point::None, 3, 6102},
        {"on autoplay, saved with runners on", false, Point::RunnersOn, 2, 6103},
        {"managed, saved with the home team at bat", true, Point::HomeAtBat, 2, 6104},
    };
    for (const Case& c : cases) {
        WholeGameSettings settings;
        settings.visitor = kSampleTeams[c.seed % 9];
        settings.home = kSampleTeams[(c.seed + 4) % 9];
        settings.seed = c.seed;
        settings.animations = false;
        settings.managed = c.managed;
        settings.save = true;
        settings.recordReplay = true;
        settings.changesEvery = c.every;
        settings.saveAt = c.saveAt;
        settings.reports = true;
        HeadlessProgram program;
        const WholeGameResult result = PlayWholeGame(program, settings);
        SCOPED_TRACE(std::string(c.name) + ": " + Describe(settings, result));
        EXPECT_TRUE(result.gameOver) << result.stall;
        EXPECT_EQ(result.fault, "");
        EXPECT_EQ(result.replayFault, "");
        EXPECT_EQ(result.storedFault, "");
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        EXPECT_EQ(result.staffUsedUp, 0);
        EXPECT_EQ(result.reportFault, "");
        for (const char* kind : {"pitching change", "pinch hitter", "pinch runner", "fielders moved"})
            EXPECT_GT(result.changes.count(kind) ? result.changes.at(kind) : 0, 0) << kind;
        if (c.saveAt != Point::None) {
            EXPECT_TRUE(result.roundTrip);
            EXPECT_EQ(result.roundTripDifference, "");
        }
    }
}

// A fault brought in between two plays is found at the play after it, in the unbroken game and in
// its loaded copy alike: an out added to the scoreboard that the replay rows do not show, and a
// batter skipped (the side due up sends its man due to the end of its lineup, as a second plate
// appearance prepared on top of his would).
TEST(WholeGame, AFaultBroughtInBetweenTwoPlaysIsFound) {
    struct Case {
        const char* name;
        std::uint64_t seed;
        // Brings the fault in after a play of a game still going on, when it can: returns what the
        // check must say of it, "" when it brought in nothing.
        std::function<std::string(Program&)> bringIn;
    };
    const Case cases[] = {
        {"an out the replay rows do not show", 6105,
         [](Program& program) {
             shell::Main& m = program.forms.Get<shell::Main>();
             if (Number(m.tb_OUTS.Text) >= 2 || m.Timer2.Enabled.get()) return std::string();
             m.tb_OUTS.Text = basic::CStr(Number(m.tb_OUTS.Text) + 1);
             return std::string(": the scoreboard added ");
         }},
        {"a batter skipped", 6106,
         [](Program& program) {
             teams::PlayerDataForm& s = program.forms.Get<teams::PlayerDataForm>();
             forms::ListBox& lineup = program.vars.TeamAtBat == 1 ? s.lb_Team1Players : s.lb_Team2Players;
             const std::string skipped = lineup.List(0);
             lineup.AddItem(skipped);
             lineup.RemoveItem(0);
             return " where " + skipped.substr(0, skipped.find('=')) + " is due up";
         }},
    };
    for (const Case& c : cases) {
        for (const bool inTheLoadedCopy : {false, true}) {
            WholeGameSettings settings;
            settings.visitor = kSampleTeams[2];
            settings.home = kSampleTeams[6];
            settings.seed = c.seed;
            settings.animations = false;
            settings.recordReplay = true;
            settings.saveAt = WholeGameSettings::SavePoint::FirstPlateAppearance;
            const Program* unbroken = nullptr;
            settings.started = [&unbroken](Program& program) { unbroken = &program; };
            int plays = 0;
            std::string said;
            settings.afterPlay = [&](Program& program) {
                if ((&program == unbroken) != inTheLoadedCopy && ++plays >= 20 && said.empty() &&
                    !program.forms.Get<shell::Main>().lbl_GameOver.Visible.get())
                    said = c.bringIn(program);
                return std::string();
            };
            HeadlessProgram program;
            const WholeGameResult result = PlayWholeGame(program, settings);
            SCOPED_TRACE(std::string(c.name) + ": " + Describe(settings, result) +
                         (inTheLoadedCopy ? ", loaded copy" : ", unbroken game"));
            ASSERT_FALSE(said.empty());
            const std::string found = inTheLoadedCopy ? result.roundTripDifference : result.fault;
            const std::string expected = (inTheLoadedCopy ? "the loaded game: after play " : "after play ");
            EXPECT_EQ(found.rfind(expected, 0), 0u) << found;
            EXPECT_NE(found.find(said), std::string::npos) << found;
        }
    }
}

// Teams made with the team builder, a season's and a random one, saved and played: their nines get
// the positions they lack and a designated hitter by drags (1939's CPH lacks a shortstop among its
// nine with the most at-bats), and the game plays to GAME OVER with every check and without an error
// box.
TEST(WholeGame, BuiltTeamsArePlayedAfterTheirNinesAreFilled) {
    struct Case {
        WholeGameSettings::BuiltTeams teams;
        std::uint64_t seed;
        std::vector<std::string> visitorsFilled;
    };
    const Case cases[] = {
        {{"1939", "CPH", "Harbor O'Malleys"}, 3535, {"visitors SS", "visitors DH"}},
        {{"1954", "ALD", "Quarry Hill Nines"}, 3536, {"visitors DH"}},
    };
    for (const Case& c : cases) {
        WholeGameSettings settings;
        settings.build = c.teams;
        settings.seed = c.seed;
        settings.animations = false;
        settings.save = true;
        ScreenWatch watch;
        watch.Over(settings);
        HeadlessProgram program;
        const WholeGameResult result = PlayWholeGame(program, settings);
        std::string filled;
        for (const std::string& code : result.filled) filled += code + ", ";
        SCOPED_TRACE(c.teams.year + c.teams.teamId + " at " + c.teams.randomName + ": " +
                     Describe(settings, result) + " filled " + filled);
        EXPECT_TRUE(result.gameOver) << result.stall;
        EXPECT_EQ(result.fault, "");
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        std::vector<std::string> visitors;
        for (const std::string& code : result.filled) {
            if (code.rfind("visitors", 0) == 0) visitors.push_back(code);
        }
        EXPECT_EQ(visitors, c.visitorsFilled);
        if (result.gameId.empty()) {
            ADD_FAILURE() << "the game was not saved";
            continue;
        }
        const std::vector<std::string> teams = StoredTeams(program, result.gameId);
        ASSERT_EQ(teams.size(), 2u);
        EXPECT_EQ(teams[0], c.teams.year + c.teams.teamId);
        EXPECT_EQ(teams[1], c.teams.randomName);
    }
}

// A season saved in an earlier visit to the builder keeps its team: its second save is refused for
// the name, the builder is emptied, and the random team built next is saved and plays the season's.
TEST(WholeGame, ASeasonSavedBeforeVisitsTheRandomTeamBuiltAfterIt) {
    testing_support::TempFolder folder;
    testing_support::CopySampleProgramFolder(folder.Path());
    const std::time_t start = std::time(nullptr);
    WholeGameSettings settings;
    settings.build = WholeGameSettings::BuiltTeams{"1954", "ALD", "Quarry Hill Nines"};
    settings.animations = false;
    {
        HeadlessProgram earlier(folder.Path(), start);
        earlier.program->Start();
        ASSERT_EQ(testing_support::SetUpGame(earlier, settings), "");
    }
    settings.build->randomName = "Harbor O'Malleys";
    settings.seed = 3536;
    settings.save = true;
    HeadlessProgram program(folder.Path(), start + 3600);
    const WholeGameResult result = PlayWholeGame(program, settings);
    SCOPED_TRACE(Describe(settings, result));
    EXPECT_EQ(result.stall, "");
    EXPECT_TRUE(result.gameOver);
    EXPECT_EQ(result.fault, "");
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    const std::string taken =
        std::string(builder::kNameTakenStart) + "1954ALD" + std::string(builder::kNameTakenEnd);
    const std::vector<platform::DialogCall> messages = program.io.dialogs.Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [&](const platform::DialogCall& call) { return call.text == taken; }));
    ASSERT_NE(result.gameId, "");
    EXPECT_EQ(StoredTeams(program, result.gameId), (std::vector<std::string>{"1954ALD", "Harbor O'Malleys"}));
    db::Database database = db::Database::Open((folder.Path() / "KLVBB.db").string());
    EXPECT_EQ(database.Query("SELECT count(*) FROM TeamsColorsLogos WHERE TeamName = '1954ALD'").Text(0, 0),
              "1");
}

// Games the player manages himself, autoplay off: seeded calls by key and by button before each
// pitch (refused ones among them) and now and then during the flight, every decision dialog
// answered by a seeded choice (EXIT mid-roll too), a switch hitter's side asked in every third
// game. The screen stays sound after every play, the game ends, its replay log holds and, when
// saved, its stored rows are what the screen shows.
class ManagedGames : public ::testing::TestWithParam<int> {};

TEST_P(ManagedGames, EndAndKeepTheScreenSoundAfterEveryPlay) {
    const int number = GetParam();
    const int teams = static_cast<int>(kSampleTeams.size());
    WholeGameSettings settings;
    settings.visitor = kSampleTeams[static_cast<std::size_t>(number % teams)];
    settings.home = kSampleTeams[static_cast<std::size_t>((number + 3) % teams)];
    settings.seed = 5000 + static_cast<std::uint64_t>(number);
    settings.managed = true;
    settings.switchHitterAlert = number % 3 == 0;
    settings.animations = number % 8 == 5;
    settings.save = number % 6 == 2;
    settings.recordReplay = true;
    ScreenWatch watch;
    watch.Over(settings);

    HeadlessProgram program;
    const WholeGameResult result = PlayWholeGame(program, settings);
    SCOPED_TRACE(Describe(settings, result));
    EXPECT_TRUE(result.gameOver) << result.stall;
    EXPECT_EQ(result.fault, "");
    EXPECT_EQ(result.replayFault, "");
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_GE(result.plays, 51);
    EXPECT_GT(result.calls, 0);
    if (settings.save) {
        ASSERT_NE(result.gameId, "") << "the game was not saved";
        ExpectStoredAsShown(program, result.gameId);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, ManagedGames, ::testing::Range(0, 24),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Game" + std::to_string(param.param);
                         });

// Managed games of `kelvane-games --managed` in which a sacrifice is laid down by a batter whose
// line shows no at-bat yet, each played alone on its seed between its two teams: every batter's
// at-bats in the statistics window hold against his plate appearances in the replay rows, and
// "SAVE to DB" stores what the window shows.
TEST(WholeGame, ManagedSacrificesKeepEveryBattersAtBats) {
    struct Case {
        const char* visitor;
        const char* home;
        std::uint64_t seed;
    };
    // Game 108 of `--games 108 --seed 5151` and game 679 of `--games 679 --seed 31007`.
    const Case cases[] = {{"Marrowby Millers", "Bramblewick Foxes", 5258},
                          {"Cinder Falls Stokers", "Saltmere Tides", 31685}};
    for (const Case& c : cases) {
        WholeGameSettings settings;
        settings.visitor = c.visitor;
        settings.home = c.home;
        settings.seed = c.seed;
        settings.managed = true;
        settings.animations = false;
        settings.save = true;
        settings.recordReplay = true;
        HeadlessProgram program;
        const WholeGameResult result = PlayWholeGame(program, settings);
        SCOPED_TRACE(Describe(settings, result));
        EXPECT_TRUE(result.gameOver) << result.stall;
        EXPECT_EQ(result.fault, "");
        EXPECT_EQ(result.replayFault, "");
        EXPECT_EQ(result.storedFault, "");
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        EXPECT_GT(result.dialogs.count("Bunt") ? result.dialogs.at("Bunt") : 0, 0);
        ASSERT_NE(result.gameId, "") << "the game was not saved";
        ExpectStoredAsShown(program, result.gameId);
    }
}

std::vector<GameCase> Games() {
    std::vector<GameCase> games;
    for (int n = 0; n < 36; ++n) games.push_back({n, n % 6 == 0});
    return games;
}

INSTANTIATE_TEST_SUITE_P(Seeded, WholeGames, ::testing::ValuesIn(Games()),
                         [](const ::testing::TestParamInfo<GameCase>& param) {
                             return "Game" + std::to_string(param.param.number) +
                                    (param.param.animations ? "Animated" : "");
                         });

}  // namespace
