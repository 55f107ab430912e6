#include "desktop/DesktopView.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "desktop/FormFrame.h"
#include "desktop/FormView.h"
#include "desktop/GameWindow.h"
#include "desktop/InputBlocker.h"
#include "desktop/QtDragHost.h"
#include "desktop/QtModalHost.h"
#include "desktop/SurfaceWidget.h"
#include "platform/forms/FormRegistry.h"

namespace desktop {

namespace {

double ScreenScale(double requested) {
    if (requested > 0) return requested;
    const QScreen* screen = QApplication::primaryScreen();
    constexpr double kDesignDpi = 96.0;
    return screen ? std::max(1.0, screen->logicalDotsPerInch() / kDesignDpi) : 1.0;
}

}  // namespace

DesktopView::DesktopView(forms::FormRegistry& registry, double scale)
    : m_context(registry, ViewMetrics(ScreenScale(scale))),
      m_window(std::make_unique<GameWindow>()),
      m_modalCover(new InputBlocker(m_window.get())),
      m_link(std::make_shared<DesktopView*>(this)) {
    m_modalCover->setObjectName(QStringLiteral("ModalCover"));
    std::weak_ptr<DesktopView*> link = m_link;
    registry.AddObserver(
        [link](forms::Form& form) {
            if (auto view = link.lock(); view && *view) (*view)->OnCreated(form);
        },
        [link](forms::Form& form) {
            if (auto view = link.lock(); view && *view) (*view)->OnUnloaded(form);
        });
    for (forms::Form* form : registry.LoadedForms()) OnCreated(*form);
}

DesktopView::~DesktopView() {
    *m_link = nullptr;
    for (FormView* view : m_views) delete view;
    for (const QPointer<FormView>& view : m_leaving) delete view.data();
}

void DesktopView::AttachModalHost(QtModalHost& host) {
    std::weak_ptr<DesktopView*> link = m_link;
    host.SetObserver([link] {
        if (auto view = link.lock(); view && *view) (*view)->StackingChanged();
    });
}

void DesktopView::AttachDragHost(QtDragHost& host) { host.Attach(&m_context); }

FormView* DesktopView::ViewOf(const forms::Form& form) const {
    auto it =
        std::find_if(m_views.begin(), m_views.end(), [&form](FormView* v) { return &v->GetForm() == &form; });
    return it == m_views.end() ? nullptr : *it;
}

QWidget* DesktopView::WidgetOf(const forms::Control& control) const {
    FormView* view = ViewOf(control.Parent());
    if (!view) return nullptr;
    view->BuildWidgets();
    return view->WidgetOf(control);
}

QWidget* DesktopView::FrameOf(const forms::Form& form) const {
    FormView* view = ViewOf(form);
    if (!view) return nullptr;
    view->BuildWidgets();
    return view->Frame();
}

void DesktopView::SetMainForm(forms::Form& form) {
    if (m_main == &form) return;
    if (FormView* old = m_main ? ViewOf(*m_main) : nullptr) old->SetMain(false);
    m_main = &form;
    if (FormView* view = ViewOf(form)) view->SetMain(true);
    MainMoved();
    StackingChanged();
}

void DesktopView::OnCreated(forms::Form& form) {
    auto* view = new FormView(form, *this);
    m_views.push_back(view);
    if (&form == m_main) view->SetMain(true);
    StackingChanged();
}

void DesktopView::OnUnloaded(forms::Form& form) {
    FormView* view = ViewOf(form);
    if (!view) return;
    std::erase(m_views, view);
    if (&form == m_main) m_main = nullptr;
    view->Detach();
    // The unload may come from a handler of one of its own widgets: they go once it has returned.
    m_leaving.emplace_back(view);
    view->deleteLater();
    std::erase_if(m_leaving, [](const QPointer<FormView>& v) { return v.isNull(); });
    StackingChanged();
}

QPointF DesktopView::DeskOriginTwips() const {
    if (!m_main) return {};
    return {m_main->Left.Twips() + m_main->FrameTwipsHorizontal() / 2,
            m_main->Top.Twips() + m_main->CaptionTwips()};
}

QPoint DesktopView::DeskOrigin() const {
    const FormView* main = m_main ? ViewOf(*m_main) : nullptr;
    return main ? main->InnerOrigin() : QPoint();
}

void DesktopView::MainMoved() {
    for (FormView* view : m_views) {
        if (!view->IsMain()) view->PlacePanel();
    }
}

bool DesktopView::IsUnderModal(const FormView& view) const {
    if (!m_modal || &view == m_modal) return false;
    return view.IsMain() || view.StackSerial() < m_modal->StackSerial();
}

void DesktopView::StackingChanged() {
    std::vector<FormView*> panels;
    for (FormView* view : m_views) {
        // A form never shown has no widgets to stack.
        if (!view->IsBuilt()) continue;
        if (view->IsMain()) {
            view->Frame()->lower();
        } else {
            panels.push_back(view);
        }
    }
    std::stable_sort(panels.begin(), panels.end(), [](const FormView* a, const FormView* b) {
        return a->StackSerial() < b->StackSerial();
    });
    // The game window is there while any form is shown: a dialog shown before the game screen
    // appears in it too.
    const QObjectList& children = m_window->children();
    const bool anyVisible =
        std::any_of(m_views.begin(), m_views.end(), [](FormView* v) { return v->GetForm().Visible.get(); }) ||
        std::any_of(children.begin(), children.end(), [this](QObject* child) {
            auto* widget = qobject_cast<QWidget*>(child);
            return widget && widget->property(kTopmostProperty).toBool() &&
                   widget->isVisibleTo(m_window.get());
        });
    if (anyVisible != m_window->isVisible()) m_window->setVisible(anyVisible);
    m_modal = nullptr;
    for (FormView* view : panels) {
        view->Frame()->raise();
        if (view->GetForm().IsModalShown() && view->GetForm().Visible) m_modal = view;
    }
    FormView* modal = m_modal;
    // A modal form covers everything under it, the game screen and other panels alike.
    if (modal) {
        // Larger than the window can grow, so it never needs resizing.
        m_modalCover->Cover(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), nullptr);
        m_modalCover->stackUnder(modal->Frame());
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !modal->Frame()->isAncestorOf(focus)) modal->Surface()->setFocus();
    } else {
        m_modalCover->hide();
    }
    for (FormView* view : m_views) view->ApplyBlocker();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->property(kTopmostProperty).toBool()) widget->raise();
    }
}

}  // namespace desktop
