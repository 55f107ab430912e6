#include "desktop/LabelView.h"

#include <QApplication>

#include "desktop/Alignment.h"
#include "desktop/LabelWidget.h"
#include "desktop/ViewText.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/Label.h"

namespace desktop {

LabelView::LabelView(forms::Label& label, FormView& owner, QWidget* parent)
    : ControlView(label, owner), m_label(label), m_labelWidget(new LabelWidget(parent)) {
    SetWidget(m_labelWidget);
}

void LabelView::ApplyColors() {
    const QPalette& system = QApplication::palette();
    m_labelWidget->SetColors(ColorFromWindows(m_label.BackColor, system),
                             ColorFromWindows(m_label.ForeColor, system));
}

void LabelView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Caption:
            m_labelWidget->SetText(DisplayText(m_label.Caption));
            break;
        case PropId::Alignment:
            m_labelWidget->SetAlignment(HorizontalAlignment(m_label.Alignment));
            break;
        case PropId::BackStyle:
            m_labelWidget->SetOpaque(m_label.BackStyle != forms::vbTransparent);
            break;
        case PropId::BorderStyle:
            m_labelWidget->SetBorder(m_label.BorderStyle == forms::vbFixedSingle);
            break;
        default:
            break;
    }
}

}  // namespace desktop
