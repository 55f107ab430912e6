// The base of every control: name, container, position, colours, font, visibility and the common
// events. Plain C++; a view subscribes to the form's notices to draw it.
#pragma once

#include <string>

#include "platform/forms/DragHost.h"
#include "platform/forms/Event.h"
#include "platform/forms/Prop.h"
#include "platform/forms/Types.h"

namespace forms {

class Form;

// What kind of control this is, for the view's adapters.
enum class Kind {
    Form,
    Label,
    TextBox,
    ListBox,
    ComboBox,
    CheckBox,
    OptionButton,
    CommandButton,
    PictureBox,
    Image,
    Frame,
    Shape,
    Line,
    Menu,
    Timer,
    FlexGrid,
    RichTextBox,
    TabStrip,
    WebBrowser,
};

class Control {
  public:
    // `container` is the frame or picture box the control sits in, nullptr for the form itself.
    Control(Form* form, Control* container, std::string name, Kind kind, int index = -1);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind GetKind() const { return m_kind; }
    const std::string& Name() const { return m_name; }
    // The element's index in its control array, -1 for a control that is not in one.
    int Index() const { return m_index; }
    Form& Parent() const { return *m_form; }
    Control* Container() const { return m_container; }
    void SetContainer(Control* container);

    // Controls without a place on screen (timers, menus) ignore geometry.
    virtual bool HasGeometry() const { return true; }
    // Twips per unit of this control's own coordinate system, which its children are measured in.
    // Only forms and picture boxes have one of their own; the others pass their container's on.
    virtual double ScaleUnitTwips() const;

    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    void ZOrder(int position = 0);  // 0 brings to front, 1 sends to back
    int ZOrderRank() const { return m_zRank; }

    // Design helpers: position in twips whatever the current ScaleMode, without firing anything.
    void Design(float left, float top, float width, float height);
    void DesignFont(const std::string& name, float size, bool bold = false, bool italic = false);

    ScaledProp Left{this, PropId::Left};
    ScaledProp Top{this, PropId::Top};
    ScaledProp Width{this, PropId::Width};
    ScaledProp Height{this, PropId::Height};
    Prop<bool> Visible{this, PropId::Visible, true};
    Prop<bool> Enabled{this, PropId::Enabled, true};
    Prop<Color> BackColor{this, PropId::BackColor, kSysButtonFace};
    Prop<Color> ForeColor{this, PropId::ForeColor, kSysButtonText};
    Prop<std::string> FontName{this, PropId::FontName, "MS Sans Serif"};
    Prop<float> FontSize{this, PropId::FontSize, 8.25f};
    Prop<bool> FontBold{this, PropId::FontBold, false};
    Prop<bool> FontItalic{this, PropId::FontItalic, false};
    Prop<bool> FontUnderline{this, PropId::FontUnderline, false};
    Prop<std::string> Tag{this, PropId::Tag};
    Prop<std::string> ToolTipText{this, PropId::ToolTipText};
    Prop<int> MousePointer{this, PropId::MousePointer, vbDefault};

    Event<> Click;
    Event<> DblClick;
    // Button mask, shift mask, X and Y in the units of the control's container (a form or picture
    // box: its own units).
    Event<int, int, float, float> MouseDown;
    Event<int, int, float, float> MouseMove;
    Event<int, int, float, float> MouseUp;
    Event<int&, int> KeyDown;  // key code (may be zeroed), shift mask
    Event<int&> KeyPress;      // key ascii (may be zeroed)
    Event<int&, int> KeyUp;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<Control&, float, float> DragDrop;  // source, X, Y
    Event<Control&, float, float, int> DragOver;

    // Drag and drop of text between controls of the game. A source in manual mode starts its
    // drags itself with OLEDrag, one in automatic mode is dragged by the user; a target in manual
    // drop mode hears of every drop in OLEDragDrop.
    Prop<int> OLEDragMode{this, PropId::Other, vbOLEDragManual};
    Prop<int> OLEDropMode{this, PropId::Other, vbOLEDropNone};
    Event<DataObject&, int&> OLEStartDrag;                         // data, allowed effects
    Event<DataObject&, int&, int, int, float, float> OLEDragDrop;  // data, effect, button, shift, X, Y
    // Starts a drag of this control and returns once it has ended; a drop runs before. Without a
    // drag host, or while another drag runs, nothing happens.
    void OLEDrag();

    // Input from the view, in pixels relative to the control's top left corner; converted to the
    // units the events take. Disabled or hidden controls take no input.
    void DeliverMouseDown(int button, int shift, double xPx, double yPx);
    void DeliverMouseMove(int button, int shift, double xPx, double yPx);
    void DeliverMouseUp(int button, int shift, double xPx, double yPx);
    void DeliverClick();
    void DeliverDblClick();
    void DeliverDragDrop(Control& source, double xPx, double yPx);
    // For drag hosts: the data of a drag that starts here (OLEStartDrag fills it); the effects
    // the source allows come back in `allowedEffects`, move when it says nothing.
    DataObject BeginOLEDrag(int& allowedEffects);
    // For drag hosts: `data` dropped here, at pixels from the control's corner. Only a target in
    // manual drop mode that takes input accepts it; returns whether it did.
    bool AcceptsOLEDrops() const;
    bool DeliverOLEDragDrop(DataObject& data, int button, int shift, double xPx, double yPx);
    bool TakesInput() const;

    // Called once a real change has been written: fires the control's own event (Change, Click).
    virtual void OnChanged(PropId id);

  protected:
    void BindForm(Form* form) { m_form = form; }
    // Units per pixel for mouse coordinates reported to this control's events.
    virtual double EventUnitTwips() const;

  private:
    Form* m_form;
    Control* m_container;
    std::string m_name;
    Kind m_kind;
    int m_index;
    int m_zRank = 0;
};

}  // namespace forms
