#include "desktop/services/QtScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/Types.h"

namespace desktop {

int QtScreen::Width() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int QtScreen::Height() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

int QtScreen::TwipsPerPixel() const { return forms::kTwipsPerPixel; }

// The cursor goes to the window system at once: the game waits without its event loop.
void QtScreen::ShowHourglass(bool shown) {
    if (shown == m_hourglass) return;
    m_hourglass = shown;
    if (shown) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace desktop
