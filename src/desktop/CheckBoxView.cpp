/*
 * Binds a QCheckBox to the model's check box. A user click is delivered to the model as a toggle
 * inside the view context, and the box then shows the model's Value. Apply copies caption, value
 * and alignment changes into the widget.
 */
#include "desktop/CheckBoxView.h"

#include <QCheckBox>

#include "desktop/Alignment.h"
#include "desktop/ControlInput.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "platform/forms/CheckBox.h"

namespace desktop {

CheckBoxView::CheckBoxView(forms::CheckBox& box, FormView& owner, QWidget* parent)
    : ControlView(box, owner), m_box(box), m_check(new QCheckBox(parent)) {
    // Drawn on its own back colour, as the design colours it.
    m_check->setAutoFillBackground(true);
    SetWidget(m_check);
    // The click reaches the model through the box's clicked signal, not through the mouse release,
    // so one click is never delivered twice.
    Input().SetClickFromMouse(false);
    QObject::connect(m_check, &QCheckBox::clicked, this, [this] {
        // The form may have closed since the click, and the handler run may close it too, hence
        // both checks.
        if (!IsLive()) return;
        Context().Run([this] { m_box.DeliverUserToggle(); });
        // The widget shows the model's Value afterwards, whatever state Qt toggled to.
        if (IsLive()) ShowValue();
    });
}

void CheckBoxView::ShowValue() {
    const int value = m_box.Value;
    // Tristate only while grayed, so user clicks otherwise cycle between checked and unchecked
    // alone.
    m_check->setTristate(value == forms::vbGrayed);
    m_check->setCheckState(value == forms::vbChecked  ? Qt::Checked
                           : value == forms::vbGrayed ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
}

void CheckBoxView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Caption:
            m_check->setText(ToQString(m_box.Caption));
            break;
        case PropId::Value:
            ShowValue();
            break;
        case PropId::Alignment:
            m_check->setLayoutDirection(ButtonDirection(m_box.Alignment));
            break;
        default:
            break;
    }
}

}  // namespace desktop
