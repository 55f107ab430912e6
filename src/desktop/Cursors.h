// A control's MousePointer as the widget's cursor.
#pragma once

class QWidget;

namespace desktop {

void ApplyCursor(QWidget& widget, int mousePointer);

}  // namespace desktop
