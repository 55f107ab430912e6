// Measuring text as the screen draws it: the height of a line of text in a font.
#pragma once

#include <string>

namespace platform {

// A font as the forms name it: the Windows face, its size in points and its style.
struct FontSpec {
    std::string name;
    float size = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;

    // The height of `text` drawn in `font`, in twips: a line's height, whatever the letters.
    virtual double TextHeight(const std::string& text, const FontSpec& font) = 0;
};

}  // namespace platform
