// The font of a control as Qt draws it.
#pragma once

#include <QFont>
#include <string>

namespace forms {
class Control;
}

namespace desktop {

// A font by its Windows name and size in points; the Windows faces resolve through fontconfig to
// their metric twins (Arial -> Liberation Sans, Calibri -> Carlito), and the bitmap system faces,
// which have none, to the Arial twin.
QFont MakeFont(const std::string& name, double points, bool bold, bool italic, bool underline);
QFont FontOf(const forms::Control& control);

// Below this a name is no longer readable: a box that shrinks its text to fit stops here.
constexpr double kSmallestFitPoints = 5.0;

// `font` made smaller when `text` is wider than `room` pixels, so that the text shows whole, but
// never below `smallestPoints`; `font` itself when the text fits or the room or size is unknown.
QFont FittedFont(const QFont& font, const QString& text, double room, double smallestPoints);

}  // namespace desktop
