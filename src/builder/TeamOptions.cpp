#include "builder/TeamOptions.h"

#include "Program.h"
#include "builder/BuilderGrid.h"
#include "builder/BuilderQueries.h"
#include "builder/LogoChoice.h"
#include "builder/Tables.h"
#include "builder/TeamCheck.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "state/Colours.h"
#include "teams/TeamLooks.h"
#include "teams/TeamStoreQueries.h"

namespace builder {

namespace {

using reports::Form1;

// The team "Team Options" shows: the name in the looks grid's record, "" when none is shown.
std::string ShownTeam(const forms::FlexGrid& looks) {
    if (looks.Rows < 2 || looks.Cols <= kLooksLogoCol) return "";
    return looks.TextMatrix(1, kLooksNameCol);
}

}  // namespace

Form1& TeamOptions::Window() { return m_program.forms.Get<Form1>(); }

void TeamOptions::GetTeamNames() {
    Form1& f = Window();
    db::Database game = reports::OpenGameDatabase(m_program.services.folder);
    for (const std::string& name : QueryLooksNames(game)) f.Combo3.AddItem(name);
}

void TeamOptions::Command40_Click() {
    basic::Trap(m_program.errorReport, tags::kCommand40, [&] {
        Program& p = m_program;
        Form1& f = Window();
        const std::string team = f.Combo3.Text;
        forms::FlexGrid& looks = f.grd_LogoColorData;
        // A name that is no saved team ends it here, silently, with what it had set.
        try {
            db::Database game = reports::OpenGameDatabase(p.services.folder);
            looks.Bind(QueryTeamLooks(game, team));
            // The colours the game wears: a cell that names no colour shows the team's default
            // colour, never the colours shown before.
            const std::string back = looks.TextMatrix(1, kLooksBackCol);
            const std::string font = looks.TextMatrix(1, kLooksFontCol);
            f.cmd_BackColor.BackColor = teams::WornColour(teams::LooksCell::BackColour, back);
            f.cmd_FontColor.BackColor = teams::WornColour(teams::LooksCell::ForeColour, font);
            f.img_Logo.Picture = "";
        } catch (const std::exception&) {
            return;
        }
        basic::ResumeNext rn;
        rn.Step([&] {
            // The logo the game wears (the no-logo picture for a name a saved game cannot hold); a
            // stored name that would lead out of the logos folder shows nothing.
            const auto logo = platform::ProgramFolder::JoinInside(
                p.services.folder.Join(platform::kLogosFolder),
                teams::WornLooks(teams::LooksCell::Logo, looks.TextMatrix(1, kLooksLogoCol)));
            if (logo && p.services.pictures.CanLoad(*logo)) f.img_Logo.Picture = logo->string();
        });
        rn.Step([&] { GetTeamRosterData(); });
    });
}

void TeamOptions::GetTeamRosterData() {
    Form1& f = Window();
    const std::string team = f.Combo3.Text;
    db::Database game = reports::OpenGameDatabase(m_program.services.folder);
    // A saved-team table without a column the rows are read by is named as New Game names it, and
    // no rows show under the team rather than another team's.
    if (const auto missing = teams::MissingStoreColumn(game)) {
        f.grd_RealBattingData.Bind(db::Result{});
        f.grd_RealPitchingData.Bind(db::Result{});
        m_program.services.dialogs.MsgBox(db::MissingColumnText(*missing) + std::string(kRostersNotShown),
                                          platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
        return;
    }
    f.grd_RealBattingData.Bind(QueryTeamBatting(game, team));
    f.grd_RealPitchingData.Bind(QueryTeamPitching(game, team));
    reports::SetWidths(f.grd_RealBattingData, kRosterBattingWidths);
    reports::SetWidths(f.grd_RealPitchingData, kRosterPitchingWidths);
    FormatRows(f.grd_RealBattingData, kRosterBattingFormats);
    FormatRows(f.grd_RealPitchingData, kRosterPitchingFormats);
}

void TeamOptions::PickColour(forms::Control& button, const forms::Control& other, int col) {
    basic::Trap(m_program.errorReport, tags::kOptionsLooks, [&] {
        const std::int32_t chosen = m_program.shell.ShowColorDialog(true, kChooserStart);
        // A back colour that is the font colour would hide the team's name: the team keeps its
        // colours.
        if (chosen != kColourCancelled && !ColoursProblem(chosen, other.BackColor).empty()) {
            m_program.services.dialogs.MsgBox(std::string(kOptionsColoursEqual),
                                              platform::MsgBoxButtons::OKOnly,
                                              platform::MsgBoxIcon::Exclamation);
            return;
        }
        if (chosen != kColourCancelled) {
            button.BackColor = chosen;
            // The shown team's row takes it too: the update writes the row.
            forms::FlexGrid& looks = Window().grd_LogoColorData;
            if (!ShownTeam(looks).empty()) looks.SetTextMatrix(1, col, basic::CStr(chosen));
        }
        CustomTeamColors();
    });
}

void TeamOptions::cmd_BackColor_Click() {
    PickColour(Window().cmd_BackColor, Window().cmd_FontColor, kLooksBackCol);
}

void TeamOptions::cmd_FontColor_Click() {
    PickColour(Window().cmd_FontColor, Window().cmd_BackColor, kLooksFontCol);
}

void TeamOptions::img_Logo_Click() {
    basic::Trap(m_program.errorReport, tags::kOptionsLooks, [&] {
        Program& p = m_program;
        Form1& f = Window();
        if (ShownTeam(f.grd_LogoColorData).empty()) {
            p.services.dialogs.MsgBox(std::string(kSelectTeamFirst), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Information);
            return;
        }
        CommonDialog& dialog = f.cdl_Logos;
        ShowLogoDialog(p, dialog, kOptionsLogoFilter);
        if (!dialog.FileName.empty()) {
            if (const auto chosen = LoadableLogo(p, dialog.FileName)) {
                f.grd_LogoColorData.SetTextMatrix(1, kLooksLogoCol, chosen->filename().string());
                f.img_Logo.Picture = chosen->string();
            }
        }
        CustomTeamColors();
    });
}

void TeamOptions::CustomTeamColors() {
    Form1& f = Window();
    // Only the team shown takes the looks shown: none shown, nothing written.
    const forms::FlexGrid& looks = f.grd_LogoColorData;
    const std::string team = ShownTeam(looks);
    if (team.empty()) return;
    try {
        db::Database game = reports::OpenGameDatabase(m_program.services.folder, /*forWriting=*/true);
        // The shown team's row goes back with what was chosen in it. A colour cell that names no
        // colour was not chosen (the buttons show the default the game wears for it) and stays
        // as stored: the team is never given colours the player did not pick.
        UpdateTeamLooks(game, team, ColourFromText(looks.TextMatrix(1, kLooksBackCol)),
                        ColourFromText(looks.TextMatrix(1, kLooksFontCol)),
                        looks.TextMatrix(1, kLooksLogoCol));
    } catch (const std::exception& e) {
        m_program.services.dialogs.MsgBox(
            std::string(kLooksFailed) + "\r\n\r\n" + basic::ErrorOf(e).description,
            platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
    }
}

void TeamOptions::HandCursor(forms::Control& over) {
    m_program.shell.SetMouseCursor(over, shell::kHandCursor);
}

void TeamOptions::Command41_Click() {
    Form1& f = Window();
    if (!f.fra_Lineups.Visible) {
        f.fra_Lineups.Visible = true;
        f.fra_Lineups.ZOrder(0);
    } else {
        f.fra_Lineups.Visible = false;
        f.fra_Lineups.ZOrder(1);
    }
}

}  // namespace builder
