/*
 * Adapts a picture box to a SurfaceWidget: children and mouse input go to its inner widget, while
 * picture, border and back colour are set on the surface. Each change of size, border or back
 * colour ends with SyncCanvas.
 */
#include "desktop/PictureBoxView.h"

#include <QApplication>

#include "desktop/ControlInput.h"
#include "desktop/FormView.h"
#include "desktop/SurfaceWidget.h"
#include "desktop/ViewContext.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/PictureBox.h"

namespace desktop {

PictureBoxView::PictureBoxView(forms::PictureBox& box, FormView& owner, QWidget* parent)
    : ControlView(box, owner), m_box(box), m_surface(new SurfaceWidget(parent)) {
    m_surface->setFocusPolicy(Qt::ClickFocus);
    SetWidget(m_surface, m_surface->Inner());
    Input().Watch(m_surface->Inner());
    m_surface->SetSource(box, box.Picture, box.canvas, Context().Metrics());
    m_surface->SetStretch(box.PictureWidth, box.PictureHeight);
}

QWidget* PictureBoxView::ChildParent(const forms::Control&) const { return m_surface->Inner(); }

void PictureBoxView::Apply(forms::PropId id) {
    // Properties the surface handles itself end here; of the rest, only BorderStyle is acted on.
    if (m_surface->ShowSourceChange(id)) return;
    if (id == forms::PropId::BorderStyle) {
        // The border width in twips becomes pixels through the view's metrics.
        m_surface->SetBorder(Context().Metrics().ToPixels(m_box.BorderTwips()));
        m_surface->SyncCanvas();
    }
}

void PictureBoxView::ApplyGeometry() {
    ControlView::ApplyGeometry();
    m_surface->SyncCanvas();
}

void PictureBoxView::ApplyColors() {
    m_surface->SetBackColor(ColorFromWindows(m_box.BackColor, QApplication::palette()));
    m_surface->SyncCanvas();
}

}  // namespace desktop
