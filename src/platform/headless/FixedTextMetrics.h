// Text measured without a screen: every line is as tall as the test says, 195 twips (the height of
// "Arial Narrow" 8.25 at 96 dpi) unless set.
#pragma once

#include "platform/TextMetrics.h"

namespace platform {

class FixedTextMetrics : public TextMetrics {
  public:
    static constexpr double kDefaultLineTwips = 195;

    double TextHeight(const std::string&, const FontSpec& font) override {
        m_lastFont = font;
        return m_lineTwips;
    }

    void SetLineTwips(double twips) { m_lineTwips = twips; }
    // The font of the last measure.
    const FontSpec& LastFont() const { return m_lastFont; }

  private:
    double m_lineTwips = kDefaultLineTwips;
    FontSpec m_lastFont;
};

}  // namespace platform
