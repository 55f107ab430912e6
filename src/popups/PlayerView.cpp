#include "popups/PlayerView.h"

#include <exception>

#include "platform/basic/Trap.h"
#include "popups/FielderLabels.h"
#include "popups/Guards.h"
#include "teams/Teams.h"

namespace popups {

namespace {

// The right click's steps before the photo; they have no error box of their own, and one that
// fails ends the click quietly.
template <class F>
bool Quietly(F&& steps) {
    try {
        steps();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void PlayerView::LoadPhoto(const forms::Label& fielder) {
    Program& p = m_program;
    // Only through the photo folder's own rule does a caption become a file name: a caption that
    // would lead out of the folder names no photo.
    const auto file = p.teams.PhotoFile(fielder.Caption);
    if (!file || !p.services.pictures.CanLoad(*file)) return;
    p.forms.Get<teams::PlayerDataForm>().Image1.Picture = file->string();
}

void PlayerView::FielderUp(Fielder fielder, int button) {
    RightClick(LabelOf(m_program.forms.Get<shell::Main>(), fielder), button);
}

void PlayerView::RightClick(forms::Label& fielder, int button) {
    if (button != forms::vbRightButton) return;
    Program& p = m_program;
    const bool looked = Quietly([&] {
        p.forms.Get<shell::Main>().tb_FindSelection.Text = fielder.Caption.get();
        // Opens the rosters window at his row while the game waits for "Next Up..."; a caption that
        // names no fielding player opens nothing and leaves the game screen usable.
        p.teams.PositionPlayerData();
    });
    if (!looked) return;
    basic::ResumeNext rn;
    rn.Step([&] { LoadPhoto(fielder); });
}

void PlayerView::lbl_Catch_MouseUp(int button) {
    Program& p = m_program;
    bool goOn = false;
    Quietly([&] {
        if (PlayRunning(p)) return;
        // Whatever the button, the batter comes to stand under the catcher, wherever he was
        // dragged.
        shell::Main& m = p.forms.Get<shell::Main>();
        m.lbl_Batter.Left = m.lbl_Catch.Left.get();
        m.lbl_Batter.Top = m.lbl_Catch.Top + m.lbl_Catch.Height;
        goOn = true;
    });
    if (goOn) RightClick(p.forms.Get<shell::Main>().lbl_Catch, button);
}

void PlayerView::lbl_Pitch_MouseUp(int button) {
    if (button != forms::vbRightButton) return;
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    const bool looked = Quietly([&] {
        // Both teams' pitchers are the ones a pitching change replaces, whichever side fields.
        teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        s.tb_VisPreviousPitcher.Text = s.lbl_VisPitcher.Caption.get();
        s.tb_HomePreviousPitcher.Text = s.lbl_HomePitcher.Caption.get();
        // Emptied first, so the card is filled anew even for the name it holds.
        m.tb_FindSelection.Text = "";
        m.tb_FindSelection.Text = m.lbl_Pitch.Caption.get();
        p.teams.PositionPlayerData();
        p.teams.Enable_Pitchers();
    });
    if (!looked) return;
    basic::ResumeNext rn;
    rn.Step([&] { LoadPhoto(m.lbl_Pitch); });
    rn.Step([&] {
        teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        for (forms::FlexGrid* grid : {&s.MSHFlexGrid1, &s.MSHFlexGrid3, &s.MSHFlexGrid4})
            grid->HighLight = forms::flexHighlightWithFocus;
    });
}

}  // namespace popups
