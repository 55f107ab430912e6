// Filling a list item by item, as the team loading dialog fills its team list: with the Qt view
// drawing the list, the cost per item must not grow with the items already there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "OffscreenApplication.h"
#include "desktop/DesktopView.h"
#include "desktop/QtModalHost.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ListBox.h"
#include "platform/headless/VirtualScheduler.h"

namespace {

class Lists : public forms::Form {
  public:
    forms::ListBox lb_Teams{this, "lb_Teams"};
    forms::ComboBox Combo1{this, "Combo1"};

    Lists() : Form("Lists") {
        Design(0, 0, 9000, 6000);
        lb_Teams.Design(150, 150, 4000, 4000);
        Combo1.Design(4500, 150, 4000, 315);
    }
};

using bench_support::EnsureApplication;

template <class List>
void FillList(benchmark::State& state, List Lists::*member) {
    EnsureApplication();
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Team " + std::to_string(count - i));
    for (auto _ : state) {
        platform::VirtualScheduler clock;
        desktop::QtModalHost modal;
        forms::FormRegistry registry{forms::FormContext{nullptr, &clock, &modal}};
        desktop::DesktopView view(registry, 1.0);
        Lists& form = registry.Get<Lists>();
        view.SetMainForm(form);
        form.Show();
        List& list = form.*member;
        for (const std::string& name : names) list.AddItem(name);
        // Let the view lay the list out, as it does before the window is drawn.
        QApplication::processEvents();
        if (list.ListCount() != count) state.SkipWithError("items missing");
    }
    state.SetComplexityN(count);
}

void BM_FillListBox(benchmark::State& state) { FillList(state, &Lists::lb_Teams); }
void BM_FillComboBox(benchmark::State& state) { FillList(state, &Lists::Combo1); }

BENCHMARK(BM_FillListBox)->Arg(1000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FillComboBox)->Arg(1000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
