// Twips to widget pixels: 15 twips per pixel at the designed 96 dpi, times the screen's scale.
#pragma once

#include <cmath>

#include "platform/forms/Types.h"

namespace desktop {

class ViewMetrics {
  public:
    explicit ViewMetrics(double scale = 1.0) : m_scale(scale > 0 ? scale : 1.0) {}

    double Scale() const { return m_scale; }

    // The one conversion from the model's twips to widget pixels.
    int ToPixels(double twips) const {
        return static_cast<int>(std::floor(twips * m_scale / forms::kTwipsPerPixel + 0.5));
    }
    // Widget pixels back to twips (window geometry the user changed).
    double ToTwips(double pixels) const { return pixels * forms::kTwipsPerPixel / m_scale; }
    // Widget pixels to the model's 96-dpi pixels, which the Deliver* calls take.
    double ToModelPixels(double pixels) const { return pixels / m_scale; }

  private:
    double m_scale;
};

}  // namespace desktop
