/*
 * Keeps a FrameWidget in step with its frame: the widget is made under the given parent and
 * becomes this view's widget, and Apply passes caption and border changes on.
 */
#include "desktop/FrameView.h"

#include "desktop/FrameWidget.h"
#include "desktop/QtStrings.h"
#include "platform/forms/Frame.h"

namespace desktop {

FrameView::FrameView(forms::Frame& frame, FormView& owner, QWidget* parent)
    : ControlView(frame, owner), m_frame(frame), m_box(new FrameWidget(parent)) {
    SetWidget(m_box);
}

void FrameView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Caption:
            m_box->SetCaption(ToQString(m_frame.Caption));
            break;
        case PropId::BorderStyle:
            // Any border style other than none draws the border.
            m_box->SetBorder(m_frame.BorderStyle != forms::vbBSNone);
            break;
        default:
            break;
    }
}

}  // namespace desktop
