// The cost of writing one cell of a grid shown in the Qt view, through to the repaint: it must not
// grow with the grid, since the statistics grids are written on every play.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "OffscreenApplication.h"
#include "desktop/ControlView.h"
#include "desktop/DesktopView.h"
#include "desktop/FlexGridView.h"
#include "desktop/FormView.h"
#include "desktop/QtModalHost.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormRegistry.h"
#include "platform/headless/VirtualScheduler.h"

namespace {

class StatsBoard : public forms::Form {
  public:
    forms::FlexGrid grd_Stats{this, "grd_Stats"};

    StatsBoard() : Form("StatsBoard") {
        Design(0, 0, 12000, 9000);
        grd_Stats.Design(150, 150, 11000, 6000);
    }
};

using bench_support::EnsureApplication;

// Rows as the benchmark's argument, 12 columns of figures; one cell in the visible part is written
// again and again, each write brought to the screen before the next.
void BM_GridOneCellWrite(benchmark::State& state) {
    EnsureApplication();
    platform::VirtualScheduler clock;
    desktop::QtModalHost modal;
    forms::FormRegistry registry{forms::FormContext{nullptr, &clock, &modal}};
    {
        desktop::DesktopView view{registry, 1.0};
        StatsBoard& board = registry.Get<StatsBoard>();
        view.SetMainForm(board);
        forms::FlexGrid& grid = board.grd_Stats;
        const int rows = static_cast<int>(state.range(0));
        grid.Cols = 12;
        grid.Rows = rows;
        for (int r = 1; r < rows; ++r) {
            for (int c = 1; c < 12; ++c) grid.SetTextMatrix(r, c, std::to_string(r * c));
        }
        board.Show();
        auto* cells = static_cast<desktop::FlexGridView*>(view.ViewOf(board)->ViewOf(grid));
        cells->Flush();
        QApplication::processEvents();

        const std::string texts[] = {".301", ".302"};
        int i = 0;
        for (auto _ : state) {
            grid.SetTextMatrix(5, 3, texts[++i & 1]);
            cells->Flush();
            QApplication::processEvents();
        }
        state.SetLabel(std::to_string(rows) + " rows");
        registry.Get<StatsBoard>().Hide();
    }
}
BENCHMARK(BM_GridOneCellWrite)->Arg(30)->Arg(3000);

}  // namespace
