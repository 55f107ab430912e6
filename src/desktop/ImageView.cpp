/*
 * Keeps an ImageWidget in step with an image control. The widget is made on the given parent and
 * handed to ControlView. Apply pushes each of the three properties the widget draws; any other
 * property is ignored.
 */
#include "desktop/ImageView.h"

#include "desktop/ImageWidget.h"
#include "desktop/PictureFiles.h"
#include "platform/forms/Image.h"

namespace desktop {

ImageView::ImageView(forms::Image& image, FormView& owner, QWidget* parent)
    : ControlView(image, owner), m_image(image), m_picture(new ImageWidget(parent)) {
    SetWidget(m_picture);
}

void ImageView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Picture:
            m_picture->SetPicture(LoadPicture(m_image.Picture));
            break;
        case PropId::Stretch:
            m_picture->SetStretch(m_image.Stretch);
            break;
        case PropId::BorderStyle:
            // Only fixed single draws a border; every other style draws none.
            m_picture->SetBorder(m_image.BorderStyle == forms::vbFixedSingle);
            break;
        default:
            break;
    }
}

}  // namespace desktop
