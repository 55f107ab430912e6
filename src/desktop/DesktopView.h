// The desktop view of the whole program: one top-level game window showing the main form, every
// other loaded form drawn inside it as a panel, built and torn down as the registry loads and
// unloads forms. The program creates one after its form registry and destroys it before.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "desktop/ErrorHandler.h"
#include "desktop/FormHost.h"
#include "desktop/KeyStateFeed.h"
#include "desktop/ViewContext.h"

namespace forms {
class Control;
class Form;
class FormRegistry;
}  // namespace forms

class QKeyEvent;
class QWidget;

namespace desktop {

class FormView;
class GameWindow;
class InputBlocker;
class QtDialogs;
class QtDragHost;
class QtModalHost;

class DesktopView : public FormHost {
  public:
    // `scale` is widget pixels per pixel of the forms' 96-dpi design; 0 takes the screen's (its
    // logical dots per inch over 96), so that the fonts and the layout grow together.
    explicit DesktopView(forms::FormRegistry& registry, double scale = 0);
    ~DesktopView() override;
    DesktopView(const DesktopView&) = delete;
    DesktopView& operator=(const DesktopView&) = delete;

    // The form shown as the game window itself; every other form is a panel inside it.
    void SetMainForm(forms::Form& form);
    // Every key going down or up, for the program's key state.
    void SetKeyHook(KeyHook hook) { m_context.Keys().SetHook(std::move(hook)); }
    // Where exceptions escaping event handlers go (stderr when not set).
    void SetErrorHandler(ErrorHandler handler) { m_context.SetErrorHandler(std::move(handler)); }
    // Lets a modal form cover everything under it while its loop runs.
    void AttachModalHost(QtModalHost& host);
    // Shows the message boxes and dialogs over the game window; the keys come back when they go.
    void AttachDialogs(QtDialogs& dialogs);
    // Drags run by `host` start from and end on the controls of this view.
    void AttachDragHost(QtDragHost& host);

    GameWindow& Window() override { return *m_window; }
    // The widget drawing a control (the drawing surface for a form), nullptr when there is none.
    // Builds the widgets of a form not shown yet.
    QWidget* WidgetOf(const forms::Control& control) const;
    // The frame of a form: the panel, or the game window's content for the main form. Builds the
    // widgets of a form not shown yet.
    QWidget* FrameOf(const forms::Form& form) const;
    FormView* ViewOf(const forms::Form& form) const;

    ViewContext& Context() override { return m_context; }
    QPointF DeskOriginTwips() const override;
    QPoint DeskOrigin() const override;
    void StackingChanged() override;
    void MainMoved() override;
    bool IsUnderModal(const FormView& view) const override;
    long long NextStackSerial() override { return ++m_serial; }
    void HandKeysOn(const FormView& leaving) override;
    void SettleKeys() override;
    void TakeKeys(const FormView& view) override;

  private:
    // A message box drawn in the game window: its panel over its cover, and its place among the
    // windows (above every window up when it came, under any that comes up while it waits).
    struct Box {
        QPointer<QWidget> frame;
        QPointer<QWidget> cover;
        long long serial = 0;
    };

    void OnCreated(forms::Form& form);
    void OnUnloaded(forms::Form& form);
    // The views of windows unloaded while handlers ran go, now that none runs.
    void ReleaseHeld();
    void OnModal(bool begins);
    void OnDialog(bool begins);
    // Takes in the box that has just come up and lets go of those gone.
    void SyncBoxes();
    // Whether the box is shown now.
    bool IsUp(const Box& box) const;
    // Whether `widget` is the panel or the cover of a box the view has taken in.
    bool IsKnownBox(const QWidget& widget) const;
    // The box on top of the others, nullptr when none is up.
    const Box* TopBox() const;
    // The form whose window the keys go to now, `leaving` aside, when no box waits over it: the
    // modal form on top, else the game screen, else the window brought up last; nullptr when none
    // takes input.
    FormView* KeyTarget(const FormView* leaving) const;
    // The widget the keys go to now, `leaving` aside: a window brought up over the box on top, else
    // that box, else what KeyTarget names; nullptr when nothing takes input.
    QWidget* KeyWidget(const FormView* leaving) const;
    FormView* OwnerOf(const QWidget& widget) const;
    // Whether the window or box holding `widget` takes input now.
    bool TakesInput(const QWidget& widget) const;
    // The focus moved: while a modal form or a box waits it may not go under it.
    void KeepKeysInModal(QWidget* now);
    // A key came to the game window itself, nothing having the focus.
    bool OnStrayKey(QKeyEvent* event);

    ViewContext m_context;
    std::unique_ptr<GameWindow> m_window;
    InputBlocker* m_modalCover;
    std::vector<FormView*> m_views;
    std::vector<QPointer<FormView>> m_leaving;  // unloaded, not destroyed yet
    std::vector<QPointer<FormView>> m_held;     // of those, the ones waiting for the handlers
    forms::Form* m_main = nullptr;
    FormView* m_modal = nullptr;  // the modal form on top, while one is shown
    std::vector<Box> m_boxes;     // the boxes up, in the order they came
    // The registry keeps its observers for good; they reach the view through this link, which
    // the view clears when it goes.
    std::shared_ptr<DesktopView*> m_link;
    long long m_serial = 0;
};

}  // namespace desktop
