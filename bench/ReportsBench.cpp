// The data and reports window over a league of stored games, as kelvane-games leaves it (10,000 games
// for the figures that count): each report filled and painted offscreen, the way a player waits
// for it, against a raw SQLite scan of the same statement's rows (a connection opened, every row
// stepped and every column read as text). Each benchmark reports, in CPU time of its thread,
// `window_ms`, `raw_ms` and `x_raw`, the one over the other. The folder comes from KLV_REPORTS_FOLDER;
// without it they skip.
//   tools/bench_reports.sh [build folder] [games]   makes the league and runs them
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QPixmap>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenApplication.h"
#include "Program.h"
#include "desktop/ControlView.h"
#include "desktop/DesktopView.h"
#include "desktop/FlexGridView.h"
#include "desktop/FormView.h"
#include "platform/ProgramFolder.h"
#include "reports/Form1.h"
#include "reports/ReportQueries.h"
#include "reports/Reports.h"
#include "reports/Tables.h"
#include "shell/Main.h"
#include "support/HeadlessProgram.h"

namespace {

namespace fs = std::filesystem;
// The thread's own CPU time: the machine the benchmarks run on is shared, and both the window and the
// raw scan run on this one thread.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec));
    }
};
using reports::Form1;
using reports::Query;
using reports::Search;

fs::path LeagueFolder() {
    const QByteArray folder = qgetenv("KLV_REPORTS_FOLDER");
    return folder.isEmpty() ? fs::path() : fs::path(folder.toStdString());
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The statement's rows as a plain program reads them: its own connection, every column's text.
std::size_t RawScan(const fs::path& database, const Query& query) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, query.sql.c_str(), -1, &statement, nullptr);
    for (std::size_t i = 0; i < query.params.size(); ++i) {
        const std::string& text = std::get<std::string>(query.params[i]);
        sqlite3_bind_text(statement, static_cast<int>(i) + 1, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    std::size_t bytes = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_text(statement, c) != nullptr) bytes += sqlite3_column_bytes(statement, c);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return bytes;
}

// The game on the league's folder with the desktop view, the data and reports window open.
struct OpenWindow {
    explicit OpenWindow(const fs::path& folder)
        : game(folder, std::time(nullptr)), view(game.program->forms) {
        Program& program = *game.program;
        program.Start();
        shell::Main& main = program.forms.Get<shell::Main>();
        view.SetMainForm(main);
        main.Show();
        forms::FormRegistry::DispatchScope scope(&program.forms);
        main.mnuStats.DeliverClick();
        QApplication::processEvents();
    }
    Program& program() { return *game.program; }
    Form1& window() { return game.program->forms.Get<Form1>(); }
    // Brings the grids' views up to date and paints them as the screen would.
    void Paint(const std::vector<forms::FlexGrid*>& grids) {
        desktop::FormView* form = view.ViewOf(window());
        for (forms::FlexGrid* grid : grids) {
            auto* cells = static_cast<desktop::FlexGridView*>(form->ViewOf(*grid));
            cells->Flush();
            const QPixmap picture = cells->Widget()->grab();
            benchmark::DoNotOptimize(picture.cacheKey());
        }
    }

    testing_support::HeadlessProgram game;
    desktop::DesktopView view;
};

struct Report {
    // The statements the report runs, for the raw scan.
    std::function<std::vector<Query>(Form1&)> queries;
    // The window's own work, as the player starts it.
    std::function<void(Program&, Form1&)> run;
    std::function<std::vector<forms::FlexGrid*>(Form1&)> grids;
    // Before the first run, untimed.
    std::function<void(Form1&)> prepare = [](Form1&) {};
};

void RunReport(benchmark::State& state, const Report& report) {
    const fs::path folder = LeagueFolder();
    if (folder.empty()) {
        state.SkipWithError("set KLV_REPORTS_FOLDER to a folder kelvane-games filled");
        return;
    }
    bench_support::EnsureApplication();
    OpenWindow open(folder);
    Form1& f = open.window();
    const fs::path database = folder / std::string(platform::kGameDatabase);
    report.prepare(f);
    const std::vector<Query> queries = report.queries(f);
    double rawMs = 0;
    double windowMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto rawStart = Clock::now();
        for (const Query& query : queries) benchmark::DoNotOptimize(RawScan(database, query));
        rawMs += Ms(Clock::now() - rawStart);
        state.ResumeTiming();
        const auto start = Clock::now();
        forms::FormRegistry::DispatchScope scope(&open.program().forms);
        report.run(open.program(), f);
        open.Paint(report.grids(f));
        windowMs += Ms(Clock::now() - start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawMs / n;
    state.counters["window_ms"] = windowMs / n;
    state.counters["x_raw"] = windowMs / rawMs;
    state.counters["rows"] = 0;
    for (forms::FlexGrid* grid : report.grids(f)) state.counters["rows"] += grid->Rows - 1;
}

// A search: the text typed into its box, then its button. `text` gives it from the window as it
// opened.
Report Searched(forms::TextBox Form1::*box, std::function<std::string(Form1&)> text,
                void (reports::Reports::*command)(), forms::FlexGrid Form1::*grid,
                std::function<Query(const std::string&)> query) {
    return {[query, text](Form1& f) { return std::vector<Query>{query(text(f))}; },
            [box, text, command](Program& p, Form1& f) {
                (f.*box).Text = text(f);
                (p.reports.*command)();
            },
            [grid](Form1& f) { return std::vector<forms::FlexGrid*>{&(f.*grid)}; }};
}

Report Searched(forms::TextBox Form1::*box, const std::string& text, void (reports::Reports::*command)(),
                forms::FlexGrid Form1::*grid, std::function<Query(const std::string&)> query) {
    return Searched(
        box, [text](Form1&) { return text; }, command, grid, std::move(query));
}

// One player's name, as a player looks him up: the first of the batting aggregate.
std::string FirstBatter(Form1& f) { return f.MSHFlexGrid4.TextMatrix(1, 1); }

// A fill the window runs itself (at its load, after a delete).
Report Filled(void (reports::Reports::*command)(), forms::FlexGrid Form1::*grid, Query query) {
    return {[query](Form1&) { return std::vector<Query>{query}; },
            [command](Program& p, Form1&) { (p.reports.*command)(); },
            [grid](Form1& f) { return std::vector<forms::FlexGrid*>{&(f.*grid)}; }};
}

void BM_ReportLineScores(benchmark::State& state) {
    // Every change of tab: the line scores read and dressed again.
    RunReport(state, {[](Form1&) { return std::vector<Query>{reports::LineScoresQuery()}; },
                      [](Program& p, Form1&) { p.reports.SSTab1_Click(); },
                      [](Form1& f) { return std::vector<forms::FlexGrid*>{&f.MSHFlexGrid1}; }});
}

void BM_ReportGameStats(benchmark::State& state) {
    // A click on the newest game's GameID: both teams' lines with their TOTALS and the line score.
    // "Game Stats" is the shown tab already, so the click changes no tab (that refill is the line
    // scores' own benchmark).
    Report report{[](Form1& f) {
                      const std::string id = f.MSHFlexGrid1.TextMatrix(2, reports::kLineGameIdCol);
                      const std::string visitor = f.MSHFlexGrid1.TextMatrix(1, reports::kLineTeamCol);
                      const std::string home = f.MSHFlexGrid1.TextMatrix(2, reports::kLineTeamCol);
                      return std::vector<Query>{
                          reports::BoxBattingQuery(id, home), reports::BoxPitchingQuery(id, home),
                          reports::BoxBattingQuery(id, visitor), reports::BoxPitchingQuery(id, visitor),
                          reports::GameLineScoreQuery(id)};
                  },
                  [](Program&, Form1& f) {
                      // As the view delivers a click: the cell under the mouse, the press, the click.
                      f.MSHFlexGrid1.SetMouseCell(2, reports::kLineGameIdCol);
                      f.MSHFlexGrid1.DeliverCellPress(2, reports::kLineGameIdCol);
                      f.MSHFlexGrid1.DeliverClick();
                  },
                  [](Form1& f) {
                      return std::vector<forms::FlexGrid*>{&f.MSHFlexGrid60, &f.MSHFlexGrid70,
                                                           &f.MSHFlexGrid120, &f.MSHFlexGrid80,
                                                           &f.MSHFlexGrid110};
                  }};
    report.prepare = [](Form1& f) { f.SSTab1.Tab = reports::kGameStatsTab; };
    RunReport(state, report);
}

void BM_ReportBattingAll(benchmark::State& state) {
    RunReport(state,
              Searched(&Form1::Text1, "", &reports::Reports::Command5_Click, &Form1::MSHFlexGrid2,
                       [](const std::string& t) { return reports::GameBattingQuery(Search::ByPlayer, t); }));
}
void BM_ReportBattingByPlayer(benchmark::State& state) {
    RunReport(state,
              Searched(&Form1::Text1, FirstBatter, &reports::Reports::Command5_Click, &Form1::MSHFlexGrid2,
                       [](const std::string& t) { return reports::GameBattingQuery(Search::ByPlayer, t); }));
}
void BM_ReportBattingByTeam(benchmark::State& state) {
    RunReport(state,
              Searched(&Form1::Text2, "Quillan", &reports::Reports::Command3_Click, &Form1::MSHFlexGrid2,
                       [](const std::string& t) { return reports::GameBattingQuery(Search::ByTeam, t); }));
}
void BM_ReportBattingByGame(benchmark::State& state) {
    RunReport(state,
              Searched(&Form1::Text7, "0101", &reports::Reports::Command9_Click, &Form1::MSHFlexGrid2,
                       [](const std::string& t) { return reports::GameBattingQuery(Search::ByGame, t); }));
}
void BM_ReportPitchingAll(benchmark::State& state) {
    RunReport(state,
              Searched(&Form1::Text3, "", &reports::Reports::Command2_Click, &Form1::MSHFlexGrid3,
                       [](const std::string& t) { return reports::GamePitchingQuery(Search::ByPlayer, t); }));
}
void BM_ReportPitchingByTeam(benchmark::State& state) {
    RunReport(state,
              Searched(&Form1::Text4, "Saltmere", &reports::Reports::Command1_Click, &Form1::MSHFlexGrid3,
                       [](const std::string& t) { return reports::GamePitchingQuery(Search::ByTeam, t); }));
}
void BM_ReportBattingTotals(benchmark::State& state) {
    RunReport(state,
              Filled(&reports::Reports::Command6_Click, &Form1::MSHFlexGrid4, reports::BattingTotalsQuery()));
}
void BM_ReportBattingTotalsByTeam(benchmark::State& state) {
    RunReport(state, Searched(&Form1::Text5, "Port", &reports::Reports::Command8_Click, &Form1::MSHFlexGrid4,
                              reports::BattingTotalsByTeamQuery));
}
void BM_ReportBattingTotalsByPlayer(benchmark::State& state) {
    RunReport(state, Searched(&Form1::Text6, "A", &reports::Reports::Command7_Click, &Form1::MSHFlexGrid4,
                              reports::BattingTotalsByPlayerQuery));
}
void BM_ReportPitchingTotals(benchmark::State& state) {
    RunReport(state, Filled(&reports::Reports::Command14_Click, &Form1::MSHFlexGrid5,
                            reports::PitchingTotalsQuery()));
}
void BM_ReportPitchingTotalsByTeam(benchmark::State& state) {
    RunReport(state, Searched(&Form1::Text11, "Marrowby", &reports::Reports::Command12_Click,
                              &Form1::MSHFlexGrid5, reports::PitchingTotalsByTeamQuery));
}
void BM_ReportPitchingTotalsByPlayer(benchmark::State& state) {
    RunReport(state, Searched(&Form1::Text10, "A", &reports::Reports::Command13_Click, &Form1::MSHFlexGrid5,
                              reports::PitchingTotalsByPlayerQuery));
}
void BM_ReportStandings(benchmark::State& state) {
    RunReport(state,
              Filled(&reports::Reports::Command30_Click, &Form1::MSHFlexGrid9, reports::StandingsQuery()));
}
void BM_ReportMatchups(benchmark::State& state) {
    RunReport(state,
              Filled(&reports::Reports::Command34_Click, &Form1::MSHFlexGrid10, reports::MatchupsQuery()));
}

#define KLV_REPORT_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(10)
KLV_REPORT_BENCHMARK(BM_ReportLineScores);
KLV_REPORT_BENCHMARK(BM_ReportGameStats);
KLV_REPORT_BENCHMARK(BM_ReportBattingAll);
KLV_REPORT_BENCHMARK(BM_ReportBattingByPlayer);
KLV_REPORT_BENCHMARK(BM_ReportBattingByTeam);
KLV_REPORT_BENCHMARK(BM_ReportBattingByGame);
KLV_REPORT_BENCHMARK(BM_ReportPitchingAll);
KLV_REPORT_BENCHMARK(BM_ReportPitchingByTeam);
KLV_REPORT_BENCHMARK(BM_ReportBattingTotals);
KLV_REPORT_BENCHMARK(BM_ReportBattingTotalsByTeam);
KLV_REPORT_BENCHMARK(BM_ReportBattingTotalsByPlayer);
KLV_REPORT_BENCHMARK(BM_ReportPitchingTotals);
KLV_REPORT_BENCHMARK(BM_ReportPitchingTotalsByTeam);
KLV_REPORT_BENCHMARK(BM_ReportPitchingTotalsByPlayer);
KLV_REPORT_BENCHMARK(BM_ReportStandings);
KLV_REPORT_BENCHMARK(BM_ReportMatchups);

}  // namespace
