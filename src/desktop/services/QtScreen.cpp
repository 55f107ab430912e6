#include "desktop/services/QtScreen.h"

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

}  // namespace desktop
