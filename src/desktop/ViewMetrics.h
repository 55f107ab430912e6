// Twips to widget pixels: 15 twips per pixel at the designed 96 dpi, times the screen's scale.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/forms/Types.h"

namespace desktop {

class ViewMetrics {
  public:
    explicit ViewMetrics(double scale = 1.0) : m_scale(scale > 0 ? scale : 1.0) {}

    double Scale() const { return m_scale; }

    // The one conversion from the model's twips to widget pixels. A place however far off the
    // window (a label dragged or nudged there, or a place a saved game held) stays far off, at
    // most the largest a widget takes, rather than overflow.
    int ToPixels(double twips) const {
        const double pixels = std::floor(twips * m_scale / forms::kTwipsPerPixel + 0.5);
        if (std::isnan(pixels)) return 0;
        return static_cast<int>(std::clamp(pixels, -kFarthestPixel, kFarthestPixel));
    }
    // Widget pixels back to twips (window geometry the user changed).
    double ToTwips(double pixels) const { return pixels * forms::kTwipsPerPixel / m_scale; }
    // Widget pixels to the model's 96-dpi pixels, which the Deliver* calls take.
    double ToModelPixels(double pixels) const { return pixels / m_scale; }

  private:
    // QWIDGETSIZE_MAX: the largest size, and here place, a widget is given.
    static constexpr double kFarthestPixel = (1 << 24) - 1;

    double m_scale;
};

}  // namespace desktop
