// The team builder on a long league history (about 100,000 batting rows): a season's team within
// 50 ms and a random team within 200 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "Program.h"
#include "builder/BuilderQueries.h"
#include "builder/Tables.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/headless/ScriptedRandom.h"
#include "reports/Form1.h"
#include "sampledata/StatsDatabase.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"

namespace {

// Seasons to 2160 give the history about 100,000 batting rows. Written once for the whole run, and
// removed when the run ends.
struct LongHistoryFile {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("klv-bench-" + std::to_string(::getpid()) + "-LDB.db"))
            .string();
    LongHistoryFile() { sampledata::WriteStatsDatabase(path, 19290101, {1921, 2160}); }
    ~LongHistoryFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const std::string& LongHistory() {
    static const LongHistoryFile file;
    return file.path;
}

db::Database OpenHistory() { return db::Database::Open(LongHistory(), db::Database::Mode::ReadOnly); }

void BM_SeasonQueries(benchmark::State& state) {
    db::Database statistics = OpenHistory();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = builder::QuerySeasonBatters(statistics, 2100, "ALD").rows.size() +
               builder::QuerySeasonPitchers(statistics, 2100, "ALD").rows.size();
    }
    if (rows < 20) state.SkipWithError("no season found");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["history"] = std::stod(statistics.Query("SELECT count(*) FROM Batting").Text(0, 0));
}
BENCHMARK(BM_SeasonQueries)->Unit(benchmark::kMillisecond);

// The random draws; argument 1: through the database's draw table, 0: a database without it.
void BM_RandomDraws(benchmark::State& state) {
    const bool withTable = state.range(0) == 1;
    std::string path = LongHistory();
    if (!withTable) {
        path += ".counted";
        std::filesystem::copy_file(LongHistory(), path, std::filesystem::copy_options::overwrite_existing);
        db::Database::Open(path).Execute("DROP TABLE DrawPools");
    }
    db::Database statistics = db::Database::Open(path, db::Database::Mode::ReadOnly);
    platform::ScriptedRandom random;
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = builder::DrawRandomBatters(statistics, random).rows.size() +
               builder::DrawRandomPitchers(statistics, random).rows.size();
    }
    if (rows < 20) state.SkipWithError("too few players drawn");
    state.counters["rows"] = static_cast<double>(rows);
    if (!withTable) std::filesystem::remove(path);
}
BENCHMARK(BM_RandomDraws)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The game over the long history, with "Stats/Rpts" open on "Team Builder".
class BuilderWindow {
  public:
    BuilderWindow() {
        const std::filesystem::path teams = m_game.root / "teams";
        std::filesystem::remove(teams);  // the sample folder's link
        std::filesystem::create_directories(teams);
        std::filesystem::create_symlink(LongHistory(), teams / "LDB.db");
        program().Start();
        User([&] { program().forms.Get<shell::Main>().mnuStats.DeliverClick(); });
    }
    testing_support::HeadlessProgram& game() { return m_game; }
    Program& program() { return *m_game.program; }
    reports::Form1& window() { return program().forms.Get<reports::Form1>(); }
    template <class F>
    void User(F&& action) {
        forms::FormRegistry::DispatchScope scope(&program().forms);
        action();
    }
    void Click(forms::Control& control) {
        User([&] { control.DeliverClick(); });
    }

  private:
    testing_support::HeadlessProgram m_game;
};

// "BUILD TEAM" for one season, through the window's controls: the two build grids, FINALIZE and
// the builder grid. RESET first, as BUILD TEAM waits for it after each build.
void BM_BuildSeasonTeam(benchmark::State& state) {
    BuilderWindow w;
    reports::Form1& f = w.window();
    for (auto _ : state) {
        w.Click(f.Command24);
        w.User([&] {
            f.Combo1.DeliverTextEdit("2100");
            f.Combo2.DeliverTextEdit("ALD");
        });
        w.Click(f.Command23);
    }
    if (!f.MSHFlexGrid8.Visible.get() || f.MSHFlexGrid8.Rows < 20) state.SkipWithError("no team built");
    state.counters["rows"] = f.MSHFlexGrid8.Rows - 1;
}
BENCHMARK(BM_BuildSeasonTeam)->Unit(benchmark::kMillisecond);

// "BUILD TEAM" with "Build random team" ticked: each press draws a new team.
void BM_BuildRandomTeam(benchmark::State& state) {
    BuilderWindow w;
    reports::Form1& f = w.window();
    w.User([&] {
        f.Check1.DeliverUserToggle();
        f.Text16.DeliverTextEdit("Random Nine");
    });
    for (auto _ : state) w.Click(f.Command23);
    if (!f.MSHFlexGrid8.Visible.get() || f.MSHFlexGrid8.Rows < 20) state.SkipWithError("no team built");
    state.counters["rows"] = f.MSHFlexGrid8.Rows - 1;
}
BENCHMARK(BM_BuildRandomTeam)->Unit(benchmark::kMillisecond);

// "SAVE TEAM" alone, of a season's team built into the game database of a program folder on the
// disk, its question answered Yes: the time is the wall clock's, the disk's flushes included. The
// team saved by an iteration is taken out of the database before the next one builds and saves it
// again; the build is left out of the time.
void BM_SaveTeam(benchmark::State& state) {
    BuilderWindow w;
    reports::Form1& f = w.window();
    db::Database database = db::Database::Open((w.game().root / platform::kGameDatabase).string());
    for (auto _ : state) {
        state.PauseTiming();
        database.ExecuteScript(
            "DELETE FROM AllTeamsBatting WHERE Team = '2100ALD'; DELETE FROM AllTeamsPitching WHERE Team = "
            "'2100ALD'; DELETE FROM TeamsColorsLogos WHERE TeamName = '2100ALD';");
        w.User([&] {
            f.Combo1.DeliverTextEdit("2100");
            f.Combo2.DeliverTextEdit("ALD");
        });
        w.Click(f.Command23);
        w.game().io.dialogs.QueueAnswer(platform::MsgBoxResult::Yes);
        state.ResumeTiming();
        w.Click(f.Command22);
        const std::optional<platform::DialogCall> said = w.game().io.dialogs.LastMessage();
        if (!said || said->text != builder::kTeamSaved) {
            state.SkipWithError(("the team was not saved: " + (said ? said->text : std::string())).c_str());
            break;
        }
    }
}
BENCHMARK(BM_SaveTeam)->Unit(benchmark::kMillisecond);

}  // namespace
