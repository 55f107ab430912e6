// The view of one loaded form: its frame (a panel inside the game window, or the game window's
// own content), its drawing surface, menu bar and one adapter per control. Subscribes once to the
// form's notices and touches only what changed. The widgets are built when the form is first shown
// (or becomes the game screen): a form that stays hidden costs none, and until then its notices
// are skipped, since building reads the form as it is.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <unordered_map>
#include <vector>

#include "desktop/FormFrame.h"
#include "platform/forms/Form.h"

class QMenuBar;
class QWidget;

namespace desktop {

class ControlInput;
class ControlView;
class FormHost;
class InputBlocker;
class MenuBarView;
class SurfaceWidget;
class ViewContext;

class FormView : public QObject {
  public:
    FormView(forms::Form& form, FormHost& host);
    ~FormView() override;

    forms::Form& GetForm() const { return m_form; }
    ViewContext& Context() const;
    // False once the form is unloaded: from then on nothing touches the model.
    bool IsLive() const { return m_live; }
    // The form was unloaded: stop listening and hide; the widgets go once the current event is done.
    void Detach();
    // Whether the form takes no input now: disabled, or under a modal form or a message box.
    bool IsBlocked() const;

    // The game screen is drawn as the window's content, any other form as a panel inside it.
    void SetMain(bool main);
    bool IsMain() const { return m_main; }
    // Builds the widgets now, when they are not there yet.
    void BuildWidgets();
    bool IsBuilt() const { return m_surface != nullptr; }
    // Null until the widgets are built.
    FormFrame* Frame() const { return m_frame; }
    SurfaceWidget* Surface() const { return m_surface; }
    // Where the game screen's inner area begins in the window (below its menu bar).
    QPoint InnerOrigin() const;
    // Raised later than other panels: shown or brought to front more recently.
    long long StackSerial() const { return m_stackSerial; }

    ControlView* ViewOf(const forms::Control& control) const;
    QWidget* WidgetOf(const forms::Control& control) const;
    // Puts a control's widget into its container and in its place in the z-order.
    void PlaceControl(forms::Control& control);
    // Shows or hides the children of a container again (a tab page changed).
    void ApplyChildVisibility(const forms::Control& container);
    // Re-places the panel relative to the game screen.
    void PlacePanel();
    // Blocks input while the form is disabled, and shows its menu bar disabled while it is blocked.
    void ApplyBlocker();

  protected:
    // Keeps the menu bar's access keys from opening menus while the form is blocked.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnNotice(const forms::Notice& notice);
    void UpdateForm(forms::PropId id);
    ControlView* Build(forms::Control& control);
    QWidget* ParentFor(const forms::Control& control);
    void Restack(QWidget* parent);
    void Layout();
    void ApplyVisible();
    // Hides the frame, the keys going elsewhere first when they were in it.
    void HideFrame();
    void ApplyWindowState();
    bool HasMenuBar() const;
    void MakeMenuBar();
    void SetMainWindowHandlers();
    void OnWindowMoved();
    void OnWindowResized();
    void OnWindowStateChanged();

    forms::Form& m_form;
    FormHost& m_host;
    bool m_live = true;
    bool m_main = false;
    int m_subscription = 0;
    long long m_stackSerial = 0;
    QPointer<FormFrame> m_frame;
    SurfaceWidget* m_surface = nullptr;
    QMenuBar* m_menuBar = nullptr;  // only for a form with menus
    InputBlocker* m_blocker = nullptr;
    std::unique_ptr<ControlInput> m_input;
    std::unique_ptr<MenuBarView> m_menus;
    std::vector<std::unique_ptr<ControlView>> m_views;
    std::unordered_map<const forms::Control*, ControlView*> m_byControl;
    std::unordered_map<const forms::Control*, int> m_designIndex;
};

}  // namespace desktop
