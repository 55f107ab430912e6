#include "shell/WindowPlacement.h"

#include "Program.h"
#include "shell/CustMsgBox.h"
#include "shell/CustMsgBoxBinary.h"
#include "shell/Main.h"
#include "shell/Tables.h"
#include "shell/frmAbout.h"
#include "state/Main_ctrls.h"
#include "stats/BoxRpt.h"
#include "stats/PopData.h"
#include "stats/StatsForm.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/FlyOut.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace shell {

namespace {

// The tag-up dialog's divisor: its top is the one placement worked out in double precision.
constexpr double kDoublePrecisionDivisor = 1.15;

template <class T>
forms::Form* Window(Program& p) {
    return &p.forms.Get<T>();
}

// The window of each entry of the placement list, in the list's order.
using WindowOf = forms::Form* (*)(Program&);
constexpr WindowOf kWindows[kPlacementList.size()] = {
    &Window<strategy::BBForm>,
    &Window<strategy::Bunt>,
    &Window<strategy::HitNRun>,
    &Window<strategy::SqueezeBunt>,
    &Window<stats::StatsForm>,
    &Window<strategy::StealForm>,
    &Window<teams::LoadTeamsForm>,
    &Window<CustMsgBox>,
    &Window<CustMsgBoxBinary>,
    &Window<strategy::CustMsgBoxStretch>,
    &Window<strategy::CustMsgBoxStretch2B>,
    &Window<strategy::CustMsgBoxStretch3B>,
    &Window<frmAbout>,
    &Window<teams::PlayerDataForm>,
    &Window<stats::PopData>,
    &Window<stats::BoxRpt>,
    &Window<Main_ctrls>,
    &Window<strategy::FlyOut>,
    &Window<strategy::CustMsgBoxSwitchHit>,
};

}  // namespace

Placement PlaceBelowTop(float mainLeft, float mainTop, float mainWidth, float mainHeight, float width,
                        float height, double divisor) {
    const float left = mainLeft + (mainWidth - width) / 2.0f;
    if (divisor == kDoublePrecisionDivisor) {
        const double top = mainTop + (static_cast<double>(mainHeight) - height) / divisor;
        return {left, top};
    }
    const float top = mainTop + (mainHeight - height) / static_cast<float>(divisor);
    return {left, top};
}

void WindowPlacement::CenterAllForms() {
    // The pass runs at every tick of a 1 ms timer: after one that found every window loaded and in
    // place, there is nothing to do until a form loads, unloads, moves or changes size.
    const std::uint64_t generation = forms::FormRegistry::WindowsGeneration();
    if (m_settledAt == generation) return;
    Program& p = m_program;
    Main& main = p.forms.Get<Main>();
    for (std::size_t i = 0; i < kPlacementList.size(); ++i) {
        // The game screen is read before the window: the window's first use creates it, and its
        // load may run this placement again.
        const float mainLeft = main.Left.Twips();
        const float mainWidth = main.Width.Twips();
        forms::Form& window = *kWindows[i](p);
        const float width = window.Width.Twips();
        const float mainTop = main.Top.Twips();
        const float mainHeight = main.Height.Twips();
        const float height = window.Height.Twips();
        const Placement place =
            PlaceBelowTop(mainLeft, mainTop, mainWidth, mainHeight, width, height, kPlacementList[i].divisor);
        window.Move(place.left, place.top);
    }
    // Settled only when the pass itself changed nothing: then a second pass would change nothing.
    if (forms::FormRegistry::WindowsGeneration() == generation) {
        m_settledAt = generation;
    } else {
        m_settledAt.reset();
    }
}

}  // namespace shell
