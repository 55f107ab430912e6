// The adapter of one control: owns its widget, applies the properties that changed, and hands the
// widget's input to the control. One subclass per control kind.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/forms/Types.h"

namespace forms {
class Control;
struct Notice;
}  // namespace forms

namespace desktop {

class ControlInput;
class FormView;
class ViewContext;

class ControlView : public QObject {
  public:
    ControlView(forms::Control& control, FormView& owner);
    ~ControlView() override;

    forms::Control& GetControl() const { return m_control; }
    QWidget* Widget() const { return m_widget; }
    // The widget a child control of this container is placed in.
    virtual QWidget* ChildParent(const forms::Control& child) const;
    // Whether a child control is shown at all (a tab page that is not the current one hides its own).
    virtual bool ShowsChild(const forms::Control& child) const;

    // Applies every property: once, after the adapter is built.
    void Refresh();
    // A property of the control changed.
    void Update(forms::PropId id);
    // The control's notice, which may say more than which property changed (a grid's cells).
    virtual void OnNotice(const forms::Notice& notice);
    // Shows or hides the widget by the control's Visible and what its container shows.
    void ApplyVisible();

  protected:
    // Called by the subclass's constructor with the widget it made (parented already); mouse
    // positions are measured from `origin`'s corner (the widget's own by default).
    void SetWidget(QWidget* widget, QWidget* origin = nullptr);
    ControlInput& Input() const { return *m_input; }
    FormView& Owner() const { return m_owner; }
    ViewContext& Context() const;
    bool IsLive() const;

    // The kind's own properties; the common ones (geometry, colours, font...) are applied here.
    virtual void Apply(forms::PropId id);
    virtual void ApplyGeometry();
    virtual void ApplyColors();
    virtual void ApplyFont();

  private:
    // The properties every kind shares; `first` is false for the second and later property of a
    // group (geometry, colours, font) while all are applied at once, which the first did already.
    void ApplyCommon(forms::PropId id, bool first);

    forms::Control& m_control;
    FormView& m_owner;
    QPointer<QWidget> m_widget;
    ControlInput* m_input = nullptr;
};

}  // namespace desktop
