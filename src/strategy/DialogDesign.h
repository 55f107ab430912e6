// What the ten decision dialogs share in their design: the dark fixed window without a close box,
// the white title and prompt, the two choice labels, the hidden working fields and the four dice.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Array.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

namespace strategy {

// The window: caption, dark grey, a single fixed border and a title bar without a close box; its
// size is the client area given plus that frame.
void DesignDialog(forms::Form& form, std::string_view caption, float clientWidth, float clientHeight);
// White text on the window's grey.
void DesignText(forms::Label& label, std::string_view caption, float left, float top, float width,
                float height, float fontSize, int alignment = forms::vbCenter, bool bold = false);
// A choice label: Arial 14.25 bold, centred, no border; the EXIT side's caption dark red.
void DesignChoice(forms::Label& choice, std::string_view caption, float left, float top, bool exitSide,
                  forms::Color rest);
// A hidden working field holding its design text.
void DesignField(forms::Label& field, std::string_view text);
void DesignField(forms::TextBox& field, std::string_view text);

// The four dice of a rolling dialog and the fields the roll works with. The dice are listed in the
// order they are drawn: red (Image100), green (Image200), white (Image300), blue (Image400).
struct FourDice {
    std::array<forms::Array<forms::Image>*, 4> dice;
    forms::TextBox& dieCount;
    forms::TextBox& result;
    forms::Label& sum;
    forms::Timer& timer;
};
// Lays the four dice at one height, white, green, red and blue from the left, each face stretched
// over its spot and all six shown as the dialog opens; the counter, the marker, the sum and the
// timer at their design values.
void DesignDice(const FourDice& dice, float top, const std::array<float, 4>& leftsWhiteGreenRedBlue,
                int interval);

}  // namespace strategy
