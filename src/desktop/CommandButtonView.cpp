/*
 * Binds a command button to a CommandButtonWidget. The widget's clicked signal delivers the
 * model's Click inside the view context. Apply copies the caption, and a change of Style
 * re-applies the colours.
 */
#include "desktop/CommandButtonView.h"

#include <QApplication>

#include "desktop/CommandButtonWidget.h"
#include "desktop/ControlInput.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/CommandButton.h"

namespace desktop {

CommandButtonView::CommandButtonView(forms::CommandButton& button, FormView& owner, QWidget* parent)
    : ControlView(button, owner), m_button(button), m_push(new CommandButtonWidget(parent)) {
    SetWidget(m_push);
    // Click comes only from the clicked signal, which also covers keyboard presses, so the mouse
    // release adds none.
    Input().SetClickFromMouse(false);
    QObject::connect(m_push, &QPushButton::clicked, this, [this] {
        if (IsLive()) Context().Run([this] { m_button.DeliverClick(); });
    });
}

void CommandButtonView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Caption:
            m_push->setText(ToQString(m_button.Caption));
            break;
        case PropId::Style:
            ApplyColors();
            break;
        default:
            break;
    }
}

void CommandButtonView::ApplyColors() {
    // A standard button wears the system's face; only a graphical one (Style 1) shows BackColor.
    QPalette palette = QApplication::palette();
    if (m_button.Style == 1) {
        // BackColor is turned into a QColor, resolved against the application palette.
        palette.setColor(QPalette::Button, ColorFromWindows(m_button.BackColor, QApplication::palette()));
    }
    // The palette starts from the application's each time, so going back to Style 0 drops an
    // earlier BackColor.
    m_push->setPalette(palette);
}

}  // namespace desktop
