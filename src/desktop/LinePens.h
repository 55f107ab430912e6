// The pen of a shape's outline or a line: colour, width in pixels and the model's BorderStyle.
#pragma once

#include <QPen>

#include "platform/forms/Types.h"

namespace desktop {

class ViewMetrics;

QPen OutlinePen(forms::Color color, int widthPixels, int borderStyle, const ViewMetrics& metrics);

}  // namespace desktop
