/*
 * Draws a form's panel: a raised border filled with the button colour, a gradient title bar with a
 * bold caption, and a close button that calls onClose. SetDecor keeps the frame's measures and
 * shows the button only for a panel with a title bar that asks for one. Each resize and each new
 * decor place the button at the title bar's right end again. Tab and Shift+Tab walk the focus
 * chain and stop only at this widget's own visible, enabled tab stops.
 */
#include "desktop/FormFrame.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace desktop {

FormFrame::FormFrame(QWidget* parent) : QWidget(parent), m_close(new QToolButton(this)) {
    // Mouse events the frame does not take stop here rather than reaching the game window below.
    setAttribute(Qt::WA_NoMousePropagation);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    // The button never takes the focus, so a click on it leaves the focus where it was.
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setAutoRaise(false);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->hide();
    QObject::connect(m_close, &QToolButton::clicked, this, [this] {
        if (onClose) onClose();
    });
}

void FormFrame::SetDecor(const Decor& decor) {
    // Every move of a window lays it out again; an unchanged frame needs no repaint.
    if (decor == m_decor) return;
    m_decor = decor;
    m_close->setVisible(decor.panel && decor.closeButton && decor.titleHeight > 0);
    PlaceCloseButton();
    update();
}

void FormFrame::resizeEvent(QResizeEvent*) { PlaceCloseButton(); }

void FormFrame::PlaceCloseButton() {
    // A square 4 pixels shorter than the title bar, set 2 pixels in from the border and the
    // title's top: a title of 18 pixels gives a 14-pixel button with a 10-pixel icon.
    const int side = std::max(0, m_decor.titleHeight - 4);
    m_close->setGeometry(width() - m_decor.border - side - 2, m_decor.border + 2, side, side);
    m_close->setIconSize(QSize(side - 4, side - 4));
}

QWidget* FormFrame::TabTarget(bool next) const {
    QWidget* start = window()->focusWidget();
    // With the focus outside this window, the walk starts from the frame itself.
    if (!start || !isAncestorOf(start)) start = const_cast<FormFrame*>(this);
    for (QWidget* w = start;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start) return nullptr;
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return w;
    }
}

bool FormFrame::focusNextPrevChild(bool next) {
    // A window being hidden hands its keys on itself (the view decides where they go).
    if (!isVisible()) return false;
    // When nothing else here takes the focus, it stays where it is.
    if (QWidget* target = TabTarget(next))
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FormFrame::paintEvent(QPaintEvent*) {
    if (!m_decor.panel) return;
    QPainter painter(this);
    const QPalette& pal = palette();
    if (m_decor.border > 0) {
        painter.fillRect(rect(), pal.color(QPalette::Button));
        qDrawWinPanel(&painter, rect(), pal, false);
    }
    if (m_decor.titleHeight <= 0) return;
    const QRect title(m_decor.border, m_decor.border, width() - 2 * m_decor.border, m_decor.titleHeight);
    QLinearGradient gradient(title.topLeft(), title.topRight());
    gradient.setColorAt(0, pal.color(QPalette::Highlight).darker(130));
    gradient.setColorAt(1, pal.color(QPalette::Highlight).lighter(130));
    painter.fillRect(title, gradient);
    QFont font = this->font();
    font.setBold(true);
    if (m_decor.toolWindow) font.setPointSizeF(font.pointSizeF() * 0.9);
    painter.setFont(font);
    painter.setPen(pal.color(QPalette::HighlightedText));
    // The caption stops short of a shown close button: a 14-pixel button keeps the last 18 pixels
    // of the title clear.
    const int buttonSpace = m_close->isVisible() ? m_close->width() + 4 : 0;
    painter.drawText(title.adjusted(4, 0, -buttonSpace, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_decor.title);
}

}  // namespace desktop
