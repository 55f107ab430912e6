#include "popups/Hovers.h"

#include <array>
#include <cstdint>
#include <exception>
#include <limits>

#include "ballpark/Ballpark.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Error.h"
#include "platform/basic/Trap.h"
#include "popups/FielderLabels.h"
#include "popups/Guards.h"
#include "popups/Popups.h"
#include "shell/Shell.h"
#include "state/Vars.h"

namespace popups {

namespace {

struct RunnerLabel {
    forms::Label shell::Main::*label;
    const char* code;
};

// The runners on first, second and third base.
constexpr std::array<RunnerLabel, 3> kRunners = {{
    {&shell::Main::lbl_1Brunner, codes::k1BrunnerMove},
    {&shell::Main::lbl_2Brunner, codes::k2BrunnerMove},
    {&shell::Main::lbl_3Brunner, codes::k3BrunnerMove},
}};

bool Dragging(const shell::Main& m, int button) {
    return m.chk_move.Ticked() && button == forms::vbLeftButton;
}

// The pitched ball waits above the pitcher's label, at its middle.
void PitchedBallAbovePitcher(shell::Main& m) {
    const forms::Label& pitcher = m.lbl_Pitch;
    m.Shape2.Top = pitcher.Top - pitcher.Height;
    m.Shape2.Left = pitcher.Width / 2 + pitcher.Left;
}

// The card beside a label of the field, from the label's numbers as they stand: the card lies on
// the game screen, the label inside the ballpark picture.
void PlaceCard(shell::Main& m, const forms::Label& label, bool atHomePlate) {
    m.pb_PopData.Left = label.Left + label.Width;
    m.pb_PopData.Top =
        atHomePlate ? label.Top - kHomePlateCardRise : label.Top - kCardRise * m.pb_PopData.Height;
}

// The game screen takes the batting list's font, which its text measure then uses.
void GiveListFont(shell::Main& m) {
    const forms::ListBox& list = m.lb_NowBatting;
    m.FontName = list.FontName.get();
    m.FontSize = list.FontSize.get();
    m.FontBold = list.FontBold.get();
    m.FontItalic = list.FontItalic.get();
    m.FontUnderline = list.FontUnderline.get();
}

// The height of `text` in the game screen's font, in the game screen's units.
double TextHeight(Program& p, shell::Main& m, const std::string& text) {
    const platform::FontSpec font{m.FontName, m.FontSize, m.FontBold, m.FontItalic};
    return m.ScaleY(p.services.textMetrics.TextHeight(text, font), forms::vbTwips, m.ScaleMode);
}

}  // namespace

void Hovers::OffenseCard(const std::string& name) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.tb_FindSelection.Text = name;
    if (m.PopCardFilled != 0) return;
    m_program.popups.PopData_Offense();
    m.PopCardFilled = 1;
}

void Hovers::FielderMove(Fielder fielder, int button, float x, float y) {
    Program& p = m_program;
    const FielderLabel& which = kFielderLabels[static_cast<std::size_t>(fielder)];
    const bool catcher = fielder == Fielder::Catch;
    basic::Trap(p.errorReport, which.moveCode, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        forms::Label& label = m.*which.label;
        // During a play the catcher stays where the pitch goes.
        if (catcher && PlayRunning(p)) return;
        if (m.ScaleMode == forms::vbPixels) return;  // a ball flies

        if (Dragging(m, button)) {
            ballpark::CentreOnPointer(label, x, y);
            if (fielder == Fielder::Pitch) PitchedBallAbovePitcher(m);
            if (catcher) {
                PitchedBallAbovePitcher(m);
                m.Ob.Visible = false;
                m.Ob.Top = label.Top - kBallAboveCatcher * label.Height;
                m.Ob.Left = label.Width / 2 + label.Left;
                p.shell.Position_PlayerPhotos();
            }
        }

        if (PlayCallDialogShows(p) || MarkersShown(p) || GameState(p) == 0 || m.chk_move.Ticked()) return;
        m.pb_PopData.Visible = true;
        m.tb_FindSelection.Text = label.Caption.get();
        if (m.PopCardFilled == 0) {
            p.popups.PopData_Defense();
            m.PopCardFilled = 1;
        }
        PlaceCard(m, label, catcher);
    });
}

void Hovers::RunnerMove(int base, int button, float x, float y) {
    if (base < 1 || base > 3) return;
    Program& p = m_program;
    const RunnerLabel& which = kRunners[static_cast<std::size_t>(base - 1)];
    basic::Trap(p.errorReport, which.code, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        forms::Label& runner = m.*which.label;
        if (m.ScaleMode == forms::vbPixels) return;
        if (Dragging(m, button)) ballpark::CentreOnPointer(runner, x, y);
        p.forms.Get<Main_ctrls>().tb_BatterLabelLeft.Text =
            basic::CStr(static_cast<float>(m.lbl_Batter.Left));
        if (m.chk_move.Ticked()) return;
        if (m.lbl_Batter.Caption.get().empty() || RostersShow(p) || MarkersShown(p)) return;
        PlaceCard(m, runner, false);
        // While a play runs the card moves along unseen; one already shown stays.
        if (m.lbl_Command3.Enabled) m.pb_PopData.Visible = true;
        GiveListFont(m);
        const int atBat = p.vars.TeamAtBat;
        if ((atBat == 1 || atBat == 2) && GameState(p) != 0) OffenseCard(runner.Caption);
    });
}

void Hovers::lbl_Batter_MouseMove() {
    Program& p = m_program;
    bool goOn = false;
    basic::Trap(p.errorReport, codes::kBatterMove, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        p.forms.Get<Main_ctrls>().tb_BatterLabelLeft.Text =
            basic::CStr(static_cast<float>(m.lbl_Batter.Left));
        if (m.chk_move.Ticked()) return;
        if (m.lbl_Batter.Caption.get().empty()) return;
        goOn = true;
    });
    if (!goOn) return;
    // From here a failure gives the fill one more quiet try, and a failing try ends the hover.
    try {
        BatterCard(true);
    } catch (const std::exception&) {
        try {
            BatterCard(false);
        } catch (const std::exception&) {
        }
    }
}

void Hovers::BatterCard(bool firstTry) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (firstTry) {
        if (RostersShow(p) || MarkersShown(p)) return;
        if (m.lbl_Command3.Enabled) m.pb_PopData.Visible = true;
        PlaceCard(m, m.lbl_Batter, true);
    }
    GiveListFont(m);
    const int atBat = p.vars.TeamAtBat;
    if ((atBat == 1 || atBat == 2) && GameState(p) != 0) OffenseCard(m.lbl_Batter.Caption);
    // With the home team at bat the team store's tables show their selection only while focused.
    if (firstTry && atBat == 2 && p.forms.IsLoaded<teams::PlayerDataForm>()) {
        teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        for (forms::FlexGrid* grid : {&s.MSHFlexGrid2, &s.MSHFlexGrid3, &s.MSHFlexGrid4})
            grid->HighLight = forms::flexHighlightWithFocus;
    }
}

void Hovers::lb_NowBatting_MouseMove(float y) {
    Program& p = m_program;
    try {
        if (RostersShow(p) || MarkersShown(p)) return;
        // The card shows where the last label hover put it.
        p.forms.Get<shell::Main>().pb_PopData.Visible = true;
        ListRowCard(y);
    } catch (const std::exception&) {
        try {
            ListRowCard(y);
        } catch (const std::exception&) {
        }
    }
}

void Hovers::ListRowCard(float y) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    GiveListFont(m);
    // The row comes from one division by the rows' height, the list's text height.
    const std::int32_t rowHeight = basic::CLng(TextHeight(p, m, "A"));
    // A font with no height picks no row.
    if (rowHeight == 0) return;
    const std::int64_t row =
        static_cast<std::int64_t>(basic::CLng(y)) / rowHeight + m.lb_NowBatting.GetTopIndex();
    if (row > std::numeric_limits<std::int32_t>::max() || row < std::numeric_limits<std::int32_t>::min())
        basic::Raise(basic::kErrOverflow);

    const int atBat = p.vars.TeamAtBat;
    if (atBat != 1 && atBat != 2) return;
    if (GameState(p) == 0 || m.chk_move.Ticked()) return;
    if (row < 0 || row >= m.lb_NowBatting.ListCount() || row == kBattingListSpareRow) return;
    const std::string entry = m.lb_NowBatting.List(static_cast<int>(row));
    if (entry.empty()) return;
    OffenseCard(lineups::NamePart(entry));
}

}  // namespace popups
