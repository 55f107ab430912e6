/*
 * A hidden, unfocusable, see-through cover. Cover places and shows it over an area, and takes
 * keyboard focus from the covered widget or anything inside it. Every mouse and wheel event it
 * gets is accepted, so none passes on to the parent.
 */
#include "desktop/InputBlocker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace desktop {

InputBlocker::InputBlocker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void InputBlocker::Cover(const QRect& area, const QWidget* covered) {
    setGeometry(area);
    show();
    // Raised above its siblings, so it also gets clicks over widgets made after it.
    raise();
    QWidget* focus = window()->focusWidget();
    // Blocking the mouse does not stop keys, so a focused widget under the cover would still take
    // typing without this.
    if (focus && covered && (focus == covered || covered->isAncestorOf(focus))) focus->clearFocus();
}

void InputBlocker::mousePressEvent(QMouseEvent* event) { event->accept(); }
void InputBlocker::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void InputBlocker::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void InputBlocker::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void InputBlocker::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace desktop
