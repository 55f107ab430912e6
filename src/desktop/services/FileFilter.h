// File dialog filters from the common dialog's form to Qt's.
#pragma once

#include <QString>
#include <string>

namespace desktop {

// "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg|All (*.*)|*.*" becomes
// "Graphic Files (*.bmp *.jpg);;All (*.*)": each description loses a pattern list it already
// shows in brackets and gets its own patterns, blank-separated, which is the form Qt reads.
QString QtFileFilter(const std::string& filter);

}  // namespace desktop
