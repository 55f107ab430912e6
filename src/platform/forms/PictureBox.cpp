/*
 * Derives the box's inner size in its scale units: the outer size in twips less the border on both
 * sides, divided by the twips in one scale unit.
 */
#include "platform/forms/PictureBox.h"

#include <algorithm>

namespace forms {

float PictureBox::BorderTwips() const {
    if (BorderStyle == vbBSNone) return 0;
    return static_cast<float>((Appearance == vb3D ? 2 : 1) * kTwipsPerPixel);
}

double PictureBox::ScaleUnitTwips() const { return ScaleMode == vbPixels ? kTwipsPerPixel : 1.0; }

double PictureBox::ScaleWidth() const {
    // The max keeps the result at 0 when the box is narrower than its two borders.
    return std::max(0.0f, Width.Twips() - 2 * BorderTwips()) / ScaleUnitTwips();
}

double PictureBox::ScaleHeight() const {
    return std::max(0.0f, Height.Twips() - 2 * BorderTwips()) / ScaleUnitTwips();
}

}  // namespace forms
