// Line breaks between the model (CR LF, as the game's texts hold them) and Qt's widgets (LF).
#pragma once

#include <QString>
#include <string>

namespace desktop {

// A model text for a widget: CR LF and lone CRs become LF.
QString DisplayText(const std::string& text);
// A widget's text for the model: every LF becomes CR LF.
std::string ModelText(const QString& text);

}  // namespace desktop
