// Text measured with the fonts the view draws in, on the primary screen.
#pragma once

#include <string>

#include "platform/TextMetrics.h"

class QFont;

namespace desktop {

class QtTextMetrics : public platform::TextMetrics {
  public:
    // A line's height in the font's screen pixels, turned into twips at the screen's dots per inch.
    // The last answer is kept: a hover asks the same question on every pointer move.
    double TextHeight(const std::string& text, const platform::FontSpec& font) override;

  private:
    std::string m_lastText;
    platform::FontSpec m_lastFont;
    double m_lastHeight = -1;
};

// The height of one line in `font`, in widget pixels: what the list boxes draw their rows at.
int LineHeightPixels(const QFont& font);

}  // namespace desktop
