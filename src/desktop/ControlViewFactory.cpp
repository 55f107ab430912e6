/*
 * Maps a control's kind to the adapter subclass that draws it, building each through one helper
 * that casts the generic control to the model class that adapter's constructor takes. Forms, menus
 * and timers get no adapter, and neither does a kind value outside the switch, so callers must
 * accept nullptr. The view's owner and its parent widget are passed through unchanged.
 */
#include "desktop/ControlViewFactory.h"

#include "desktop/CheckBoxView.h"
#include "desktop/ComboBoxView.h"
#include "desktop/CommandButtonView.h"
#include "desktop/FlexGridView.h"
#include "desktop/FrameView.h"
#include "desktop/ImageView.h"
#include "desktop/LabelView.h"
#include "desktop/LineView.h"
#include "desktop/ListBoxView.h"
#include "desktop/OptionButtonView.h"
#include "desktop/PictureBoxView.h"
#include "desktop/RichTextBoxView.h"
#include "desktop/ShapeView.h"
#include "desktop/TabStripView.h"
#include "desktop/TextBoxView.h"
#include "desktop/WebBrowserView.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/WebBrowser.h"

namespace desktop {

namespace {
// The static_cast does no check: it is correct only because each case pairs a kind with its
// matching model class, so GetKind must report the control's real class.
template <class View, class Model>
std::unique_ptr<ControlView> Make(forms::Control& control, FormView& owner, QWidget* parent) {
    return std::make_unique<View>(static_cast<Model&>(control), owner, parent);
}
}  // namespace

std::unique_ptr<ControlView> MakeControlView(forms::Control& control, FormView& owner, QWidget* parent) {
    using forms::Kind;
    // Every enumerator is listed, so a compiler warning for unhandled enum cases will flag a new
    // kind added without a case here.
    switch (control.GetKind()) {
        case Kind::Label:
            return Make<LabelView, forms::Label>(control, owner, parent);
        case Kind::TextBox:
            return Make<TextBoxView, forms::TextBox>(control, owner, parent);
        case Kind::ListBox:
            return Make<ListBoxView, forms::ListBox>(control, owner, parent);
        case Kind::ComboBox:
            return Make<ComboBoxView, forms::ComboBox>(control, owner, parent);
        case Kind::CheckBox:
            return Make<CheckBoxView, forms::CheckBox>(control, owner, parent);
        case Kind::OptionButton:
            return Make<OptionButtonView, forms::OptionButton>(control, owner, parent);
        case Kind::CommandButton:
            return Make<CommandButtonView, forms::CommandButton>(control, owner, parent);
        case Kind::PictureBox:
            return Make<PictureBoxView, forms::PictureBox>(control, owner, parent);
        case Kind::Image:
            return Make<ImageView, forms::Image>(control, owner, parent);
        case Kind::Frame:
            return Make<FrameView, forms::Frame>(control, owner, parent);
        case Kind::Shape:
            return Make<ShapeView, forms::Shape>(control, owner, parent);
        case Kind::Line:
            return Make<LineView, forms::Line>(control, owner, parent);
        case Kind::FlexGrid:
            return Make<FlexGridView, forms::FlexGrid>(control, owner, parent);
        case Kind::RichTextBox:
            return Make<RichTextBoxView, forms::RichTextBox>(control, owner, parent);
        case Kind::TabStrip:
            return Make<TabStripView, forms::TabStrip>(control, owner, parent);
        case Kind::WebBrowser:
            return Make<WebBrowserView, forms::WebBrowser>(control, owner, parent);
        // These kinds are drawn by other parts of the desktop view or have nothing to draw.
        case Kind::Form:
        case Kind::Menu:
        case Kind::Timer:
            return nullptr;
    }
    // Reached only for a kind value that matches none of the enumerators.
    return nullptr;
}

}  // namespace desktop
