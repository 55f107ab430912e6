// The cost of a property write: the model alone, and with the Qt view drawing the form.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "OffscreenApplication.h"
#include "desktop/DesktopView.h"
#include "desktop/QtModalHost.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/Label.h"
#include "platform/headless/VirtualScheduler.h"

namespace {

// A game screen's worth of labels, the one written to among them.
class Board : public forms::Form {
  public:
    // The one label the benchmarks write to; the 200 others give the view a full form to draw
    // around it.
    forms::Label lbl_Score{this, "lbl_Score"};

    Board() : Form("Board") {
        Design(0, 0, 12000, 9000);
        lbl_Score.Design(150, 150, 1500, 300);
        // The labels are laid out 20 to a row: i = 45 sits at left 150 + 60 × 5 = 450 and top 600
        // + 300 × 2 = 1200.
        for (int i = 0; i < 200; ++i) {
            m_others.push_back(std::make_unique<forms::Label>(this, "lbl_Other" + std::to_string(i)));
            m_others.back()->Design(float(150 + 60 * (i % 20)), float(600 + 300 * (i / 20)), 600, 300);
        }
    }

  private:
    // Held through unique_ptr, so each label stays at one address while the vector grows.
    std::vector<std::unique_ptr<forms::Label>> m_others;
};

using bench_support::EnsureApplication;

struct Setup {
    platform::VirtualScheduler clock;
    desktop::QtModalHost modal;
    forms::FormRegistry registry{forms::FormContext{nullptr, &clock, &modal}};
    std::unique_ptr<desktop::DesktopView> view;
    Board* board = nullptr;

    // With withView false, no Qt application or view is made, so the writes measure the model
    // alone.
    explicit Setup(bool withView) {
        if (withView) {
            EnsureApplication();
            view = std::make_unique<desktop::DesktopView>(registry, 1.0);
        }
        board = &registry.Get<Board>();
        if (view) view->SetMainForm(*board);
        board->Show();
    }
    ~Setup() { view.reset(); }
};

void BM_LabelCaptionWrite(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    forms::Label& label = setup.board->lbl_Score;
    int changes = 0;
    // Counts every Change the label raises, so the handler's cost falls inside the timed loop.
    label.Change = [&changes] { ++changes; };
    const std::string texts[] = {"0", "1"};
    int i = 0;
    // ++i & 1 alternates the texts: i = 1 writes "1" and i = 2 writes "0", so each write differs
    // from the one before.
    for (auto _ : state) label.Caption = texts[++i & 1];
    benchmark::DoNotOptimize(changes);
    state.SetLabel(state.range(0) ? "Qt view" : "no view");
}
// Argument 0 runs without a view and argument 1 runs with the Qt view.
BENCHMARK(BM_LabelCaptionWrite)->Arg(0)->Arg(1);

void BM_LabelBackColorWrite(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    forms::Label& label = setup.board->lbl_Score;
    const forms::Color colours[] = {forms::vbGreen, forms::kSysButtonFace};
    int i = 0;
    for (auto _ : state) label.BackColor = colours[++i & 1];
    state.SetLabel(state.range(0) ? "Qt view" : "no view");
}
BENCHMARK(BM_LabelBackColorWrite)->Arg(0)->Arg(1);

}  // namespace
