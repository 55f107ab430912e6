#include "desktop/PictureBoxView.h"

#include <QApplication>

#include "desktop/ControlInput.h"
#include "desktop/Fonts.h"
#include "desktop/FormView.h"
#include "desktop/PictureFiles.h"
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
}

QWidget* PictureBoxView::ChildParent(const forms::Control&) const { return m_surface->Inner(); }

void PictureBoxView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Picture:
            m_surface->SetPicture(LoadPicture(m_box.Picture));
            break;
        case PropId::BorderStyle:
            m_surface->SetBorder(Context().Metrics().ToPixels(m_box.BorderTwips()));
            SyncCanvas();
            break;
        case PropId::Drawing:
        case PropId::FontName:
        case PropId::FontSize:
        case PropId::FontBold:
        case PropId::FontItalic:
            SyncCanvas();
            break;
        default:
            break;
    }
}

void PictureBoxView::ApplyGeometry() {
    ControlView::ApplyGeometry();
    SyncCanvas();
}

void PictureBoxView::ApplyColors() {
    m_surface->SetBackColor(ColorFromWindows(m_box.BackColor, QApplication::palette()));
    SyncCanvas();
}

void PictureBoxView::SyncCanvas() {
    const int border = m_surface->Border();
    const QSize inner = m_surface->size() - QSize(2 * border, 2 * border);
    m_surface->Canvas().Sync(m_box.canvas.Ops(), inner, Context().Metrics(), FontOf(m_box));
    m_surface->update();
}

}  // namespace desktop
