/*
 * Sets the design values that the decision dialogs share: the window frame, white text labels,
 * choice labels, hidden working fields and the four dice. Every value goes through Init, so these
 * helpers set the starting state, and DecisionDialogs changes the live properties afterwards.
 */
#include "strategy/DialogDesign.h"

#include <string>

#include "strategy/Tables.h"

namespace strategy {

namespace {
constexpr std::string_view kFont = "Arial";
}  // namespace

void DesignDialog(forms::Form& form, std::string_view caption, float clientWidth, float clientHeight) {
    using namespace forms;
    form.Caption.Init(std::string(caption));
    form.BorderStyle.Init(vbFormFixedSingle);
    // Left through its choices only: no close, minimise or maximise box.
    form.ControlBox.Init(false);
    form.BackColor.Init(kDialogColour);
    // The given size is the client area, so the frame and title bar are added on top; FlyOut's
    // 5865 by 2415 client ends up larger by those twips.
    form.Design(0, 0, clientWidth + form.FrameTwipsHorizontal(),
                clientHeight + form.CaptionTwips() + form.FrameTwipsBottom());
}

void DesignText(forms::Label& label, std::string_view caption, float left, float top, float width,
                float height, float fontSize, int alignment, bool bold) {
    label.Caption.Init(std::string(caption));
    label.Design(left, top, width, height);
    label.DesignFont(std::string(kFont), fontSize, bold);
    label.Alignment.Init(alignment);
    label.BackColor.Init(kDialogColour);
    label.ForeColor.Init(forms::vbWhite);
}

void DesignChoice(forms::Label& choice, std::string_view caption, float left, float top, bool exitSide,
                  forms::Color rest) {
    choice.Caption.Init(std::string(caption));
    // Every choice has the same size, so only its position and caption set it apart.
    choice.Design(left, top, kChoiceWidth, kChoiceHeight);
    choice.DesignFont(std::string(kFont), kChoiceFontSize, true);
    choice.Alignment.Init(forms::vbCenter);
    choice.BackColor.Init(rest);
    // A GO-side choice keeps the default foreground colour.
    if (exitSide) choice.ForeColor.Init(kExitCaption);
}

void DesignField(forms::Label& field, std::string_view text) {
    field.Caption.Init(std::string(text));
    field.Visible.Init(false);
}

void DesignField(forms::TextBox& field, std::string_view text) {
    field.Text.Init(std::string(text));
    field.Visible.Init(false);
}

void DesignDice(const FourDice& dice, float top, const std::array<float, 4>& leftsWhiteGreenRedBlue,
                int interval) {
    // Drawn red, green, white, blue; placed white, green, red, blue from the left.
    constexpr std::array<std::size_t, 4> kPlace = {2, 1, 0, 3};
    for (std::size_t d = 0; d < dice.dice.size(); ++d) {
        const float left = leftsWhiteGreenRedBlue[kPlace[d]];
        // All six faces of a die share one spot; the roll later shows only the face it drew.
        dice.dice[d]->ForEach([&](forms::Image& face, int) {
            face.Design(left, top, kDieSize, kDieSize);
            face.Stretch.Init(true);
        });
    }
    DesignField(dice.dieCount, "0");
    // DrawStep stops once the marker reads kRollTaken, so it opens on kRollOpen to let a first
    // roll draw.
    DesignField(dice.result, kRollOpen);
    DesignField(dice.sum, "0");
    dice.timer.Interval.Init(interval);
    // The timer is off by design; the dice only roll while it is enabled.
    dice.timer.Enabled.Init(false);
}

}  // namespace strategy
