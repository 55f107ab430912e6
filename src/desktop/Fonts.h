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

}  // namespace desktop
