// The four-dice roll of the steal, stretch and tag-up dialogs: 26 ticks of two steps each; the
// faces of the 52nd draw are the result.
#include <string>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "strategy/DecisionDialogs.h"

namespace strategy {

void DecisionDialogs::DiceTick(const FourDice& dice, const std::function<void()>& endAction) {
    for (int step = 0; step < kStepsPerTick; ++step) {
        dice.dieCount.Text = basic::CStr(basic::Val(dice.dieCount.Text.get()) + 1);
        DrawStep(dice, endAction);
        // The step that passes the last one still only animates; the next one is the result.
        if (basic::Val(dice.dieCount.Text.get()) > kDiceLastStep) {
            dice.dieCount.Text = "0";
            dice.timer.Enabled = false;
        }
    }
}

void DecisionDialogs::DrawStep(const FourDice& dice, const std::function<void()>& endAction) {
    // Once the outcome has been taken, a roll started again changes nothing.
    if (dice.result.Text.get() == kRollTaken) return;
    platform::Random& random = m_program.services.random;
    random.Randomize();
    int sum = 0;
    for (forms::Array<forms::Image>* die : dice.dice) {
        const int value = random.Draw(kDieFaces);
        die->ForEach([value](forms::Image& face, int i) { face.Visible = i == value - 1; });
        sum += value;
    }
    if (dice.timer.Enabled) return;
    dice.sum.Caption = basic::CStr(sum);
    endAction();
}

void DecisionDialogs::LoadDiceFaces(const FourDice& dice) {
    Program& p = m_program;
    if (!m_facesLooked) {
        // Looked for once: a face that does not load stays blank, and the die still counts.
        m_facesLooked = true;
        const std::array<std::string_view, 4> colours = {kRedDie, kGreenDie, kWhiteDie, kBlueDie};
        for (std::size_t d = 0; d < colours.size(); ++d) {
            for (int face = 0; face < kDieFaces; ++face) {
                const std::string name =
                    std::string(colours[d]) + std::to_string(face + 1) + std::string(kDieFaceSuffix);
                const std::filesystem::path file = p.services.folder.Join(name);
                if (p.services.pictures.CanLoad(file))
                    m_faces[d][static_cast<std::size_t>(face)] = file.string();
            }
        }
    }
    for (std::size_t d = 0; d < dice.dice.size(); ++d) {
        dice.dice[d]->ForEach([&](forms::Image& face, int i) {
            const std::string& file = m_faces[d][static_cast<std::size_t>(i)];
            if (!file.empty()) face.Picture.Init(file);
        });
    }
}

}  // namespace strategy
