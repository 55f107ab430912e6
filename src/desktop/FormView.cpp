#include "desktop/FormView.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <tuple>

#include "desktop/ControlInput.h"
#include "desktop/ControlView.h"
#include "desktop/ControlViewFactory.h"
#include "desktop/FormFrame.h"
#include "desktop/FormHost.h"
#include "desktop/GameWindow.h"
#include "desktop/InputBlocker.h"
#include "desktop/MenuBarView.h"
#include "desktop/QtStrings.h"
#include "desktop/SurfaceWidget.h"
#include "desktop/ViewContext.h"
#include "desktop/services/WindowsColor.h"

namespace desktop {

namespace {

// The model's menu bar height, which its CaptionTwips counts for a form with a visible menu.
constexpr double kMenuBarTwips = 20 * forms::kTwipsPerPixel;

bool IsToolWindow(int borderStyle) {
    return borderStyle == forms::vbFormFixedToolWindow || borderStyle == forms::vbFormSizableToolWindow;
}

bool IsSizable(int borderStyle) {
    return borderStyle == forms::vbFormSizable || borderStyle == forms::vbFormSizableToolWindow;
}

// Controls drawn on their container's surface (labels, images, shapes, lines) lie under the ones
// with a window of their own, whatever their order.
bool IsGraphical(forms::Kind kind) {
    using forms::Kind;
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::Shape || kind == Kind::Line;
}

}  // namespace

FormView::FormView(forms::Form& form, FormHost& host) : m_form(form), m_host(host) {
    m_subscription = m_form.Subscribe([this](const forms::Notice& notice) { OnNotice(notice); });
}

void FormView::BuildWidgets() {
    if (IsBuilt() || !m_live) return;
    m_frame = new FormFrame(&m_host.Window());
    m_surface = new SurfaceWidget(m_frame);
    const bool hasMenus =
        std::any_of(m_form.Controls().begin(), m_form.Controls().end(),
                    [](const forms::Control* c) { return c->GetKind() == forms::Kind::Menu; });
    if (hasMenus) MakeMenuBar();
    m_blocker = new InputBlocker(m_frame);
    m_frame->setObjectName(ToQString(m_form.Name()));
    m_frame->hide();
    m_surface->setFocusPolicy(Qt::ClickFocus);
    m_frame->onClose = [this] {
        if (!m_live || IsBlocked()) return;
        Context().Run([this] { m_form.RequestClose(); });
    };

    m_surface->SetSource(m_form, m_form.Picture, m_form.canvas, Context().Metrics());
    m_input = std::make_unique<ControlInput>(m_form, *m_surface->Inner(), *this);
    m_input->Watch(m_surface);
    m_input->Watch(m_surface->Inner());

    int index = 0;
    for (forms::Control* control : m_form.Controls()) m_designIndex[control] = index++;
    for (forms::Control* control : m_form.Controls()) Build(*control);
    // Stacked once all are there.
    std::vector<QWidget*> parents;
    for (const auto& view : m_views) {
        QWidget* parent = view->Widget()->parentWidget();
        if (std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
    }
    for (QWidget* parent : parents) Restack(parent);

    if (m_main) SetMainWindowHandlers();
    for (int id = 0; id <= static_cast<int>(forms::PropId::Other); ++id)
        UpdateForm(static_cast<forms::PropId>(id));
}

void FormView::MakeMenuBar() {
    m_menuBar = new QMenuBar(m_frame);
    m_menuBar->setNativeMenuBar(false);
    // The entry under the mouse lights up, so the player sees which menu a click opens (the style
    // lights only a pressed one); a disabled bar greys its entries.
    m_menuBar->setStyleSheet(
        QStringLiteral("QMenuBar::item:selected:enabled { background: palette(highlight); color: "
                       "palette(highlighted-text); }"));
    m_menuBar->hide();
    m_menuBar->installEventFilter(this);
    m_menus = std::make_unique<MenuBarView>(*m_menuBar, *this);
    // Under the blocker that covers a disabled form.
    if (m_blocker) m_blocker->raise();
}

FormView::~FormView() {
    if (m_live) m_form.Unsubscribe(m_subscription);
    m_menus.reset();
    // Innermost controls first; a widget already gone with its container is skipped.
    while (!m_views.empty()) m_views.pop_back();
    m_input.reset();
    delete m_frame;
}

ViewContext& FormView::Context() const { return m_host.Context(); }

void FormView::Detach() {
    if (!m_live) return;
    m_form.Unsubscribe(m_subscription);
    if (m_frame) HideFrame();
    m_live = false;
}

bool FormView::IsBlocked() const { return m_live && (!m_form.Enabled || m_host.IsUnderModal(*this)); }

bool FormView::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::Shortcut && IsBlocked();
}

void FormView::SetMain(bool main) {
    if (m_main == main) return;
    m_main = main;
    if (!IsBuilt()) {
        // The game screen is about to show: built now, so that what shows before it has its place.
        if (main) BuildWidgets();
        return;
    }
    if (main) SetMainWindowHandlers();
    Layout();
    ApplyVisible();
}

void FormView::SetMainWindowHandlers() {
    GameWindow& window = m_host.Window();
    // The window outlives the game screen's view, which goes when the game screen is unloaded.
    const QPointer<FormView> self(this);
    window.onUserMoved = [self] {
        if (self) self->OnWindowMoved();
    };
    window.onUserResized = [self] {
        if (self) self->OnWindowResized();
    };
    window.onUserStateChanged = [self] {
        if (self) self->OnWindowStateChanged();
    };
    window.onCloseRequested = [self] {
        if (self && self->m_live && !self->IsBlocked())
            self->Context().Run([&form = self->m_form] { form.RequestClose(); });
    };
}

ControlView* FormView::ViewOf(const forms::Control& control) const {
    auto it = m_byControl.find(&control);
    return it == m_byControl.end() ? nullptr : it->second;
}

QWidget* FormView::WidgetOf(const forms::Control& control) const {
    if (&control == &m_form) return m_surface;
    const ControlView* view = ViewOf(control);
    return view ? view->Widget() : nullptr;
}

QWidget* FormView::ParentFor(const forms::Control& control) {
    forms::Control* container = control.Container();
    if (!container || container == &m_form) return m_surface->Inner();
    ControlView* containerView = ViewOf(*container);
    if (!containerView) containerView = Build(*container);
    return containerView ? containerView->ChildParent(control) : m_surface->Inner();
}

ControlView* FormView::Build(forms::Control& control) {
    if (ControlView* existing = ViewOf(control)) return existing;
    if (control.GetKind() == forms::Kind::Menu) {
        if (!m_menus) MakeMenuBar();
        m_menus->Add(control);
        return nullptr;
    }
    QWidget* parent = ParentFor(control);
    std::unique_ptr<ControlView> view = MakeControlView(control, *this, parent);
    if (!view) return nullptr;
    ControlView* raw = view.get();
    m_byControl[&control] = raw;
    if (!m_designIndex.count(&control)) m_designIndex[&control] = static_cast<int>(m_designIndex.size());
    m_views.push_back(std::move(view));
    raw->Refresh();
    return raw;
}

void FormView::PlaceControl(forms::Control& control) {
    ControlView* view = ViewOf(control);
    if (!view) return;
    QWidget* parent = ParentFor(control);
    QWidget* widget = view->Widget();
    if (widget->parentWidget() != parent) {
        const bool visible = widget->isVisibleTo(widget->parentWidget());
        widget->setParent(parent);
        widget->setVisible(visible);
        view->ApplyVisible();
    }
    Restack(parent);
}

void FormView::Restack(QWidget* parent) {
    struct Entry {
        int layer;
        int group;
        long long order;
        QWidget* widget;
    };
    std::vector<Entry> entries;
    for (const auto& view : m_views) {
        QWidget* widget = view->Widget();
        if (!widget || widget->parentWidget() != parent) continue;
        const forms::Control& c = view->GetControl();
        const int rank = c.ZOrderRank();
        // Sent to back (latest lowest), design order, brought to front (latest highest).
        const int group = rank < 0 ? 0 : (rank == 0 ? 1 : 2);
        const long long order = rank == 0 ? m_designIndex[&c] : rank;
        entries.push_back({IsGraphical(c.GetKind()) ? 0 : 1, group, order, widget});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.group, a.order) < std::tie(b.layer, b.group, b.order);
    });
    for (const Entry& e : entries) e.widget->raise();
}

void FormView::ApplyChildVisibility(const forms::Control& container) {
    for (const auto& view : m_views) {
        if (view->GetControl().Container() == &container) view->ApplyVisible();
    }
}

void FormView::OnNotice(const forms::Notice& notice) {
    if (!IsBuilt()) {
        // Nothing to show yet; a form brought to front keeps its place for when it shows.
        if (notice.control != &m_form) return;
        if (notice.prop == forms::PropId::Visible && m_form.Visible) {
            BuildWidgets();
        } else if (notice.prop == forms::PropId::ZOrder) {
            m_stackSerial = m_host.NextStackSerial();
        }
        return;
    }
    if (notice.control == &m_form) {
        UpdateForm(notice.prop);
        return;
    }
    forms::Control& control = *notice.control;
    if (control.GetKind() == forms::Kind::Menu) {
        if (!m_menus) MakeMenuBar();
        m_menus->Update(control, notice.prop);
        if (notice.prop == forms::PropId::Visible && control.Container() == nullptr) Layout();
        return;
    }
    ControlView* view = ViewOf(control);
    if (!view) {
        // A control array element loaded at run time: its first notice builds it.
        view = Build(control);
        if (view) PlaceControl(control);
        return;
    }
    view->OnNotice(notice);
}

void FormView::UpdateForm(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Left:
        case PropId::Top:
            if (m_main) {
                Layout();
            } else {
                PlacePanel();
            }
            break;
        case PropId::Width:
        case PropId::Height:
        case PropId::Caption:
        case PropId::BorderStyle:
        case PropId::Other:
            Layout();
            break;
        case PropId::Visible:
            ApplyVisible();
            break;
        case PropId::Enabled:
            ApplyBlocker();
            m_host.SettleKeys();
            break;
        case PropId::BackColor:
            m_surface->SetBackColor(ColorFromWindows(m_form.BackColor, QApplication::palette()));
            break;
        case PropId::WindowState:
            ApplyWindowState();
            break;
        case PropId::ZOrder:
            m_stackSerial = m_host.NextStackSerial();
            m_host.StackingChanged();
            break;
        default:
            m_surface->ShowSourceChange(id);
            break;
    }
}

bool FormView::HasMenuBar() const { return m_menus && m_menus->HasVisibleTopLevel(); }

QPoint FormView::InnerOrigin() const { return m_surface ? m_surface->pos() : QPoint(); }

void FormView::Layout() {
    const ViewMetrics& metrics = Context().Metrics();
    const float border = m_form.FrameTwipsHorizontal() / 2;
    const float caption = m_form.CaptionTwips();
    const double menu = HasMenuBar() ? kMenuBarTwips : 0.0;
    const int innerWidth = metrics.ToPixels(m_form.Width.Twips() - m_form.FrameTwipsHorizontal());
    const int innerHeight = metrics.ToPixels(m_form.Height.Twips() - caption - m_form.FrameTwipsBottom());
    const int menuPx = metrics.ToPixels(menu);

    FormFrame::Decor decor;
    decor.panel = !m_main;
    decor.title = ToQString(m_form.Caption);
    decor.toolWindow = IsToolWindow(m_form.BorderStyle);
    decor.sizable = IsSizable(m_form.BorderStyle);
    decor.closeButton = m_form.ControlBox;
    if (m_main) {
        if (m_menuBar) m_menuBar->setGeometry(0, 0, innerWidth, menuPx);
        m_surface->setGeometry(0, menuPx, std::max(0, innerWidth), std::max(0, innerHeight));
        m_frame->setGeometry(0, 0, innerWidth, menuPx + innerHeight);
        decor.border = 0;
        decor.titleHeight = 0;
        m_frame->SetDecor(decor);
        GameWindow& window = m_host.Window();
        window.setWindowTitle(decor.title);
        const QPoint pos(metrics.ToPixels(m_form.Left.Twips()), metrics.ToPixels(m_form.Top.Twips()));
        if (m_form.WindowState == forms::vbNormal) window.ApplyGeometry(pos, m_frame->size(), decor.sizable);
        // The panels sit relative to the inner area, which moves with the caption and menu bar too.
        m_host.MainMoved();
    } else {
        // The designs place their controls over the whole of the form's size, as if it had no
        // frame: the panel gets that as its client area and draws its frame around it.
        const int borderPx = metrics.ToPixels(border);
        const int clientWidth = metrics.ToPixels(m_form.Width.Twips());
        const int clientHeight = metrics.ToPixels(m_form.Height.Twips());
        decor.border = borderPx;
        decor.titleHeight = std::max(0, metrics.ToPixels(caption) - borderPx - menuPx);
        const int clientTop = borderPx + decor.titleHeight + menuPx;
        m_frame->resize(clientWidth + 2 * borderPx, clientTop + clientHeight + borderPx);
        if (m_menuBar) m_menuBar->setGeometry(borderPx, borderPx + decor.titleHeight, clientWidth, menuPx);
        m_surface->setGeometry(borderPx, clientTop, clientWidth, clientHeight);
        m_frame->SetDecor(decor);
        PlacePanel();
    }
    if (m_menuBar) m_menuBar->setVisible(menuPx > 0);
    ApplyBlocker();
    m_surface->SyncCanvas();
}

void FormView::PlacePanel() {
    if (m_main || !m_frame) return;
    const ViewMetrics& metrics = Context().Metrics();
    // The panel's outer corner lands at the window's outer corner in screen twips, so a window
    // centred on the game screen by its outer size is centred here too; the frame drawn around
    // the design's area spreads evenly on both sides.
    const QPointF origin = m_host.DeskOriginTwips();
    const QPoint desk = m_host.DeskOrigin();
    const QSize extra = m_frame->size() - QSize(metrics.ToPixels(m_form.Width.Twips()),
                                                metrics.ToPixels(m_form.Height.Twips()));
    QPoint pos(desk.x() + metrics.ToPixels(m_form.Left.Twips() - origin.x()) - extra.width() / 2,
               desk.y() + metrics.ToPixels(m_form.Top.Twips() - origin.y()) - extra.height() / 2);
    // A window parked far outside stays out of sight; any other stays whole inside the game
    // window where it can, and never covers the menu bar nor loses its title bar above it.
    const QSize window = m_host.Window().size();
    const QRect panel(pos, m_frame->size());
    const bool parked = panel.right() < -window.width() || panel.bottom() < -window.height() ||
                        panel.left() >= 2 * window.width() || panel.top() >= 2 * window.height();
    if (!parked) {
        pos.setX(std::max(0, std::min(pos.x(), window.width() - m_frame->width())));
        pos.setY(std::max(desk.y(), std::min(pos.y(), window.height() - m_frame->height())));
    }
    m_frame->move(pos);
}

void FormView::ApplyBlocker() {
    if (!IsBuilt()) return;
    // A menu that ignores clicks looks it.
    if (m_menuBar) m_menuBar->setEnabled(!IsBlocked());
    // A disabled form takes no input, its menu bar included; the panels over it still do.
    if (m_form.Enabled) {
        m_blocker->hide();
        return;
    }
    const QRect area = m_menuBar && m_menuBar->isVisible()
                           ? m_surface->geometry().united(m_menuBar->geometry())
                           : m_surface->geometry();
    m_blocker->Cover(area, m_frame);
}

void FormView::ApplyVisible() {
    const bool visible = m_form.Visible;
    const bool appearing = visible && m_frame->isHidden();
    if (appearing) m_stackSerial = m_host.NextStackSerial();
    if (visible) {
        m_frame->show();
    } else {
        HideFrame();
    }
    // The game window shows while any form does.
    m_host.StackingChanged();
    // A window that comes up takes the keys, as a window shown on a desktop becomes the active one.
    if (appearing && !m_main) m_host.TakeKeys(*this);
    if (m_main && visible) {
        ApplyWindowState();
        m_host.Window().FitToScreenOnce();
        if (!m_frame->window()->focusWidget()) m_surface->setFocus();
    }
}

void FormView::HideFrame() {
    if (m_frame->isHidden()) return;
    QWidget* focus = m_frame->window()->focusWidget();
    if (focus && m_frame->isAncestorOf(focus)) m_host.HandKeysOn(*this);
    m_frame->hide();
}

void FormView::ApplyWindowState() {
    if (!m_main || !m_form.Visible) return;
    GameWindow& window = m_host.Window();
    switch (m_form.WindowState) {
        case forms::vbMinimized:
            window.showMinimized();
            break;
        case forms::vbMaximized:
            window.showMaximized();
            break;
        default:
            if (window.isMinimized() || window.isMaximized()) window.showNormal();
            break;
    }
}

void FormView::OnWindowMoved() {
    if (!m_live) return;
    const ViewMetrics& metrics = Context().Metrics();
    const QPoint pos = m_host.Window().pos();
    Context().Run([&] {
        if (metrics.ToPixels(m_form.Left.Twips()) != pos.x())
            m_form.Left.SetTwips(float(metrics.ToTwips(pos.x())));
        if (metrics.ToPixels(m_form.Top.Twips()) != pos.y())
            m_form.Top.SetTwips(float(metrics.ToTwips(pos.y())));
    });
}

void FormView::OnWindowResized() {
    if (!m_live || m_form.WindowState == forms::vbMinimized) return;
    const ViewMetrics& metrics = Context().Metrics();
    const QSize client = m_host.Window().size();
    const int innerHeight = client.height() - (HasMenuBar() ? metrics.ToPixels(kMenuBarTwips) : 0);
    if (client == m_frame->size()) return;
    Context().Run([&] {
        m_form.Width.SetTwips(float(metrics.ToTwips(client.width()) + m_form.FrameTwipsHorizontal()));
        m_form.Height.SetTwips(
            float(metrics.ToTwips(innerHeight) + m_form.CaptionTwips() + m_form.FrameTwipsBottom()));
        if (m_live) m_form.Resize();
    });
}

void FormView::OnWindowStateChanged() {
    if (!m_live) return;
    const Qt::WindowStates states = m_host.Window().windowState();
    const int state = (states & Qt::WindowMinimized)   ? forms::vbMinimized
                      : (states & Qt::WindowMaximized) ? forms::vbMaximized
                                                       : forms::vbNormal;
    Context().Run([&] { m_form.WindowState = state; });
}

}  // namespace desktop
