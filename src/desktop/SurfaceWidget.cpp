/*
 * Paints a form's or picture box's surface: back colour over the whole widget, a sunken border
 * when set, then, clipped to the inner area, the picture at its top-left and the canvas layer over
 * it. SetSource stores pointers to the model's properties and canvas, not their values, so each
 * change reads them afresh; until it is called, ShowSourceChange returns false and SyncCanvas does
 * nothing.
 */
#include "desktop/SurfaceWidget.h"

#include <qdrawutil.h>

#include <QPainter>

#include "desktop/Fonts.h"
#include "desktop/PictureFiles.h"
#include "platform/forms/Canvas.h"

namespace desktop {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent), m_inner(new QWidget(this)) {
    // paintEvent fills the whole rectangle, so no background need be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The surface paints for its inner area; the inner widget only holds the children.
    m_inner->setAttribute(Qt::WA_NoSystemBackground);
}

void SurfaceWidget::SetSource(const forms::Control& owner, const forms::Prop<std::string>& picture,
                              const forms::Canvas& canvas, const ViewMetrics& metrics) {
    m_sourceOwner = &owner;
    m_sourcePicture = &picture;
    m_sourceCanvas = &canvas;
    m_metrics = metrics;
}

void SurfaceWidget::SetStretch(const forms::Prop<int>& width, const forms::Prop<int>& height) {
    m_stretchWidth = &width;
    m_stretchHeight = &height;
}

bool SurfaceWidget::ShowSourceChange(forms::PropId id) {
    using forms::PropId;
    if (!m_sourceCanvas) return false;
    switch (id) {
        case PropId::Picture: {
            QSize stretch;
            // Only when both are above 0; otherwise the empty size asks for the picture's own
            // size. Model pixels go to twips and then through the metrics to screen pixels.
            if (m_stretchWidth && m_stretchHeight && m_stretchWidth->get() > 0 &&
                m_stretchHeight->get() > 0) {
                stretch = QSize(m_metrics.ToPixels(m_stretchWidth->get() * forms::kTwipsPerPixel),
                                m_metrics.ToPixels(m_stretchHeight->get() * forms::kTwipsPerPixel));
            }
            SetPicture(LoadPicture(m_sourcePicture->get(), stretch));
            return true;
        }
        case PropId::Drawing:
        case PropId::FontName:
        case PropId::FontSize:
        case PropId::FontBold:
        case PropId::FontItalic:
            SyncCanvas();
            return true;
        default:
            return false;
    }
}

void SurfaceWidget::SyncCanvas() {
    if (!m_sourceCanvas) return;
    // From the surface's own size: a hidden widget gets its resize event, and so the inner area
    // its size, only once shown.
    const QSize inner = size() - QSize(2 * m_border, 2 * m_border);
    m_canvas.Sync(m_sourceCanvas->Ops(), inner, m_metrics, FontOf(*m_sourceOwner));
    update();
}

void SurfaceWidget::SetBackColor(const QColor& color) {
    // An unchanged colour costs no repaint.
    if (m_back == color) return;
    m_back = color;
    update();
}

void SurfaceWidget::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void SurfaceWidget::SetBorder(int pixels) {
    if (m_border == pixels) return;
    m_border = pixels;
    // The inner area moves with the border width, so children stay inside the frame.
    m_inner->setGeometry(rect().adjusted(m_border, m_border, -m_border, -m_border));
    update();
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    m_inner->setGeometry(rect().adjusted(m_border, m_border, -m_border, -m_border));
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_back);
    if (m_border > 0) {
        qDrawShadePanel(&painter, rect(), palette(), true, m_border);
    }
    // Moves the origin to the inner area's top-left; the clip keeps the picture and drawing off
    // the border.
    painter.translate(m_border, m_border);
    painter.setClipRect(QRect(QPoint(0, 0), m_inner->size()));
    if (!m_picture.isNull()) painter.drawPixmap(0, 0, m_picture);
    m_canvas.Draw(painter);
}

}  // namespace desktop
