#include "desktop/DesktopView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "desktop/FormFrame.h"
#include "desktop/FormView.h"
#include "desktop/GameWindow.h"
#include "desktop/InputBlocker.h"
#include "desktop/QtDragHost.h"
#include "desktop/QtModalHost.h"
#include "desktop/SurfaceWidget.h"
#include "desktop/services/QtDialogs.h"
#include "platform/forms/FormRegistry.h"

namespace desktop {

namespace {

double ScreenScale(double requested) {
    if (requested > 0) return requested;
    const QScreen* screen = QApplication::primaryScreen();
    constexpr double kDesignDpi = 96.0;
    return screen ? std::max(1.0, screen->logicalDotsPerInch() / kDesignDpi) : 1.0;
}

// A menu or list the player has dropped down closes: what lies under a box or a modal form takes
// no input, and an entry chosen there would start a command while the box's caller still waits.
void CloseDropDowns() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup) return;
    }
}

// `child` of the game window when it stays over the windows (a message box or its cover).
QWidget* TopmostWidget(QObject* child) {
    auto* widget = qobject_cast<QWidget*>(child);
    return widget && widget->property(kTopmostProperty).toBool() ? widget : nullptr;
}

}  // namespace

DesktopView::DesktopView(forms::FormRegistry& registry, double scale)
    : m_context(registry, ViewMetrics(ScreenScale(scale))),
      m_window(std::make_unique<GameWindow>()),
      m_modalCover(new InputBlocker(m_window.get())),
      m_link(std::make_shared<DesktopView*>(this)) {
    m_modalCover->setObjectName(QStringLiteral("ModalCover"));
    std::weak_ptr<DesktopView*> link = m_link;
    m_window->onStrayKey = [link](QKeyEvent* event) {
        auto view = link.lock();
        return view && *view && (*view)->OnStrayKey(event);
    };
    QObject::connect(qApp, &QApplication::focusChanged, m_window.get(), [link](QWidget*, QWidget* now) {
        if (auto view = link.lock(); view && *view) (*view)->KeepKeysInModal(now);
    });
    // The windows unloaded meanwhile go once the handlers that were running have all returned.
    m_context.SetWhenReturned([link] {
        if (auto view = link.lock(); view && *view) (*view)->ReleaseHeld();
    });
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
    host.SetObserver([link](bool begins) {
        auto view = link.lock();
        if (!view || !*view) return;
        (*view)->OnModal(begins);
        (*view)->StackingChanged();
    });
}

void DesktopView::AttachDialogs(QtDialogs& dialogs) {
    dialogs.SetParent(m_window.get());
    std::weak_ptr<DesktopView*> link = m_link;
    dialogs.SetObserver([link](bool begins) {
        if (auto view = link.lock(); view && *view) (*view)->OnDialog(begins);
    });
}

void DesktopView::OnModal(bool begins) {
    if (begins) {
        m_context.NoteModalBegins();
        CloseDropDowns();
    } else {
        SettleKeys();
    }
}

void DesktopView::OnDialog(bool begins) {
    if (begins) {
        m_context.NoteModalBegins();
        CloseDropDowns();
    }
    // A box takes its place over the windows up now, the menus wait, and the keys go to it; when it
    // has gone they come back to what lies on top.
    StackingChanged();
}

bool DesktopView::IsUp(const Box& box) const { return box.frame && box.frame->isVisibleTo(m_window.get()); }

bool DesktopView::IsKnownBox(const QWidget& widget) const {
    return std::any_of(m_boxes.begin(), m_boxes.end(),
                       [&widget](const Box& box) { return box.frame == &widget || box.cover == &widget; });
}

void DesktopView::SyncBoxes() {
    std::erase_if(m_boxes, [this](const Box& box) { return !IsUp(box); });
    Box arrived;
    for (QObject* child : m_window->children()) {
        auto* widget = TopmostWidget(child);
        if (!widget || !widget->isVisibleTo(m_window.get()) || IsKnownBox(*widget)) continue;
        if (dynamic_cast<InputBlocker*>(widget)) {
            arrived.cover = widget;
        } else {
            arrived.frame = widget;
        }
    }
    if (!arrived.frame) return;
    arrived.serial = NextStackSerial();
    m_boxes.push_back(arrived);
}

const DesktopView::Box* DesktopView::TopBox() const {
    for (auto it = m_boxes.rbegin(); it != m_boxes.rend(); ++it) {
        if (IsUp(*it)) return &*it;
    }
    return nullptr;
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
    if (view == m_modal) m_modal = nullptr;
    view->Detach();
    // The unload may come from a handler of one of its own widgets: they go once it has returned.
    // While any handler is running the view waits for all of them: the program may end inside a
    // command that then looks at its own window again (a menu entry, a click whose press opened a
    // modal form), and whatever lets events run meanwhile (a box's loop, a test's wait) must not
    // free it under that command.
    std::erase_if(m_leaving, [](const QPointer<FormView>& v) { return v.isNull(); });
    m_leaving.emplace_back(view);
    if (m_context.Running()) {
        m_held.emplace_back(view);
    } else {
        view->deleteLater();
    }
    StackingChanged();
}

void DesktopView::ReleaseHeld() {
    for (const QPointer<FormView>& view : m_held) {
        if (view) view->deleteLater();
    }
    m_held.clear();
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
    const auto under = [&view](long long serial) { return view.IsMain() || view.StackSerial() < serial; };
    if (m_modal && &view != m_modal && under(m_modal->StackSerial())) return true;
    return std::any_of(m_boxes.begin(), m_boxes.end(),
                       [this, &under](const Box& box) { return IsUp(box) && under(box.serial); });
}

void DesktopView::StackingChanged() {
    SyncBoxes();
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
            QWidget* widget = TopmostWidget(child);
            return widget && widget->isVisibleTo(m_window.get());
        });
    if (anyVisible != m_window->isVisible()) m_window->setVisible(anyVisible);
    // The windows and the boxes one over another in the order they came up: a window that comes up
    // while a box waits opens over it, each box over its own cover.
    m_modal = nullptr;
    std::size_t box = 0;
    const auto raiseBoxesBefore = [this, &box](long long serial) {
        for (; box < m_boxes.size() && m_boxes[box].serial < serial; ++box) {
            if (m_boxes[box].cover) m_boxes[box].cover->raise();
            if (m_boxes[box].frame) m_boxes[box].frame->raise();
        }
    };
    for (FormView* view : panels) {
        raiseBoxesBefore(view->StackSerial());
        view->Frame()->raise();
        if (view->GetForm().IsModalShown() && view->GetForm().Visible) m_modal = view;
    }
    raiseBoxesBefore(std::numeric_limits<long long>::max());
    // A box shown with no word to the view stays over everything, in its order among the window's
    // children, which each raise changes.
    const QObjectList topmost = children;
    for (QObject* child : topmost) {
        if (QWidget* widget = TopmostWidget(child); widget && !IsKnownBox(*widget)) widget->raise();
    }
    // A modal form covers everything under it, the game screen, other panels and boxes alike.
    if (m_modal) {
        // Larger than the window can grow, so it never needs resizing.
        m_modalCover->Cover(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), nullptr);
        m_modalCover->stackUnder(m_modal->Frame());
    } else {
        m_modalCover->hide();
    }
    for (FormView* view : m_views) view->ApplyBlocker();
    SettleKeys();
}

FormView* DesktopView::OwnerOf(const QWidget& widget) const {
    for (FormView* view : m_views) {
        QWidget* frame = view->Frame();
        if (frame && (frame == &widget || frame->isAncestorOf(&widget))) return view;
    }
    return nullptr;
}

namespace {

// A form whose window is up and takes input of its own (a modal form over it aside).
bool TakesKeys(const FormView& view) {
    return view.IsLive() && view.IsBuilt() && view.GetForm().Visible && view.GetForm().Enabled &&
           view.Frame()->isVisible();
}

}  // namespace

QWidget* DesktopView::KeyWidget(const FormView* leaving) const {
    const Box* box = TopBox();
    const bool modalOver = box && m_modal && m_modal != leaving && m_modal->StackSerial() > box->serial;
    if (!box || modalOver) {
        FormView* target = KeyTarget(leaving);
        return target ? target->Surface() : nullptr;
    }
    // A box waits for its answer: a window that came up over it has the keys until it goes.
    FormView* over = nullptr;
    for (FormView* view : m_views) {
        if (view == leaving || view->IsMain() || !TakesKeys(*view) || view->StackSerial() < box->serial)
            continue;
        if (!over || view->StackSerial() > over->StackSerial()) over = view;
    }
    // The box's frame hands the focus to the button Enter presses.
    return over ? over->Surface() : box->frame.data();
}

bool DesktopView::TakesInput(const QWidget& widget) const {
    for (const Box& box : m_boxes) {
        if (!box.frame || !(box.frame == &widget || box.frame->isAncestorOf(&widget))) continue;
        // Answerable while no other box and no modal form has come up over it.
        return &box == TopBox() && !(m_modal && m_modal->StackSerial() > box.serial);
    }
    const FormView* owner = OwnerOf(widget);
    return owner && TakesKeys(*owner) && !owner->IsBlocked();
}

FormView* DesktopView::KeyTarget(const FormView* leaving) const {
    if (m_modal && m_modal != leaving && TakesKeys(*m_modal)) return m_modal;
    FormView* main = m_main ? ViewOf(*m_main) : nullptr;
    if (main && main != leaving && TakesKeys(*main)) return main;
    // The game screen takes no input: the window brought up last that is in sight does.
    FormView* last = nullptr;
    for (FormView* view : m_views) {
        if (view == leaving || view->IsMain() || !TakesKeys(*view)) continue;
        if (!view->Frame()->geometry().intersects(m_window->rect())) continue;
        if (!last || view->StackSerial() > last->StackSerial()) last = view;
    }
    return last;
}

void DesktopView::HandKeysOn(const FormView& leaving) {
    if (QWidget* target = KeyWidget(&leaving)) {
        target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focus = m_window->focusWidget()) {
        focus->clearFocus();
    }
}

void DesktopView::SettleKeys() {
    QWidget* focus = m_window->focusWidget();
    if (focus && focus->isVisible() && focus->isEnabled() && TakesInput(*focus)) return;
    // A control gone from sight leaves the keys with its window; a window that takes no input
    // gives them to the one that does.
    FormView* owner = focus ? OwnerOf(*focus) : nullptr;
    QWidget* target =
        owner && TakesKeys(*owner) && !owner->IsBlocked() ? owner->Surface() : KeyWidget(nullptr);
    if (target) {
        target->setFocus(Qt::OtherFocusReason);
    } else if (focus) {
        focus->clearFocus();
    }
}

void DesktopView::TakeKeys(const FormView& view) {
    if (!TakesKeys(view) || view.IsBlocked()) return;
    view.Surface()->setFocus(Qt::OtherFocusReason);
}

void DesktopView::KeepKeysInModal(QWidget* now) {
    if (!now || now->window() != m_window.get() || (!m_modal && !TopBox()) || TakesInput(*now)) return;
    QWidget* target = KeyWidget(nullptr);
    if (target && target != now && TakesInput(*target)) target->setFocus(Qt::OtherFocusReason);
}

bool DesktopView::OnStrayKey(QKeyEvent* event) {
    // A key that a control passed up to the window is no stray one.
    if (m_window->focusWidget()) return false;
    SettleKeys();
    QWidget* focus = m_window->focusWidget();
    if (!focus) return false;
    QCoreApplication::sendEvent(focus, event);
    return true;
}

}  // namespace desktop
