/*
 * Connects a QRadioButton to an option button of the model. Caption, value and alignment flow from
 * the model into the widget through Apply. A user click is sent to the model, and the widget's
 * check is then set back from the model's Value.
 */
#include "desktop/OptionButtonView.h"

#include <QRadioButton>

#include "desktop/Alignment.h"
#include "desktop/ControlInput.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "platform/forms/OptionButton.h"

namespace desktop {

OptionButtonView::OptionButtonView(forms::OptionButton& option, FormView& owner, QWidget* parent)
    : ControlView(option, owner), m_option(option), m_radio(new QRadioButton(parent)) {
    // The model keeps the group; Qt's own exclusivity would fight it.
    m_radio->setAutoExclusive(false);
    // Drawn on its own back colour, as the design colours it.
    m_radio->setAutoFillBackground(true);
    SetWidget(m_radio);
    Input().SetClickFromMouse(false);
    QObject::connect(m_radio, &QRadioButton::clicked, this, [this] {
        if (!IsLive()) return;
        Context().Run([this] { m_option.DeliverUserSelect(); });
        // Qt toggles the button on a click; this resets it to the model's Value, so a click the
        // model does not take leaves the button as it was.
        if (IsLive()) m_radio->setChecked(m_option.Value);
    });
}

void OptionButtonView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Caption:
            m_radio->setText(ToQString(m_option.Caption));
            break;
        case PropId::Value:
            m_radio->setChecked(m_option.Value);
            break;
        case PropId::Alignment:
            m_radio->setLayoutDirection(ButtonDirection(m_option.Alignment));
            break;
        default:
            break;
    }
}

}  // namespace desktop
