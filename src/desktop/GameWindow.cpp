#include "desktop/GameWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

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

void GameWindow::FitToScreenOnce() {
    if (!m_fitsScreen || m_fitted) return;
    m_fitted = true;
    // Once the window manager has framed it.
    QTimer::singleShot(0, this, [this] { FitToScreen(); });
}

void GameWindow::FitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen || !isVisible() || isMaximized() || isMinimized()) return;
    const QRect usable = screen->availableGeometry();
    const QRect outer = frameGeometry();
    if (usable.contains(outer)) return;
    const QSize frame = outer.size() - size();
    // The window manager's frame may not be known yet: wait for it a little before guessing none.
    if (frame.isNull() && m_fitTries++ < 5) {
        QTimer::singleShot(100, this, [this] { FitToScreen(); });
        return;
    }
    const QSize client = size().boundedTo(usable.size() - frame);
    if (client != size() && maximumSize() != minimumSize()) resize(client);
    const QSize whole = client + frame;
    const int x =
        std::clamp(outer.x(), usable.left(), std::max(usable.left(), usable.right() + 1 - whole.width()));
    const int y =
        std::clamp(outer.y(), usable.top(), std::max(usable.top(), usable.bottom() + 1 - whole.height()));
    if (QPoint(x, y) != outer.topLeft()) move(x, y);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!onStrayKey || !onStrayKey(event)) QWidget::keyPressEvent(event);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!onStrayKey || !onStrayKey(event)) QWidget::keyReleaseEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The form decides: its QueryUnload may refuse, and hiding or unloading it hides the window.
    // It decides once this close is over: Qt counts the window as closing until then, so a question
    // asked inside it would take a second close (the X clicked again, a double click) as done,
    // destroy the window and quit under the question.
    event->ignore();
    if (m_closeRequested) return;
    m_closeRequested = true;
    QTimer::singleShot(0, this, [this] {
        m_closeRequested = false;
        if (onCloseRequested) onCloseRequested();
    });
}

}  // namespace desktop
