/*
 * Paints a push button in three steps: the style's bevel with no text, the caption word-wrapped
 * and centred in the contents area, then the focus frame when focused.
 */
#include "desktop/CommandButtonWidget.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace desktop {

CommandButtonWidget::CommandButtonWidget(QWidget* parent) : QPushButton(parent) {}

void CommandButtonWidget::paintEvent(QPaintEvent*) {
    // The style draws the face and the focus frame; the caption is drawn here, since a push
    // button's own label never wraps.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Clearing the text keeps the bevel step from drawing the caption a second time.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed or checked button shifts its caption by the style's offsets, so it moves with the
    // face.
    if (option.state & (QStyle::State_On | QStyle::State_Sunken)) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Where the style hides shortcut underlines, the mnemonic still works but is not drawn.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;
    painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The focus option takes the state, palette and other base fields from the button's, then
        // its own rectangle.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace desktop
