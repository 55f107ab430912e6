#include "desktop/GameWindow.h"

#include <QCloseEvent>

namespace desktop {

GameWindow::GameWindow() : QWidget(nullptr) { setObjectName(QStringLiteral("GameWindow")); }

void GameWindow::ApplyGeometry(const QPoint& framePos, const QSize& clientSize, bool resizable) {
    m_applying = true;
    if (resizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(clientSize);
    } else {
        setFixedSize(clientSize);
    }
    if (pos() != framePos) move(framePos);
    m_applying = false;
}

void GameWindow::moveEvent(QMoveEvent*) {
    if (!m_applying && isVisible() && onUserMoved) onUserMoved();
}

void GameWindow::resizeEvent(QResizeEvent*) {
    if (!m_applying && isVisible() && onUserResized) onUserResized();
}

void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !m_applying && onUserStateChanged) onUserStateChanged();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The form decides: its QueryUnload may refuse, and hiding or unloading it hides the window.
    event->ignore();
    if (onCloseRequested) onCloseRequested();
}

}  // namespace desktop
