#include "builder/TeamEditing.h"

#include "Program.h"
#include "builder/BuilderGrid.h"
#include "builder/BuilderQueries.h"
#include "builder/LogoChoice.h"
#include "builder/Tables.h"
#include "builder/TeamBuild.h"
#include "builder/TeamCheck.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "shell/Shell.h"

namespace builder {

using reports::Form1;

namespace {

// Black on a light colour, white on a dark one (by the colour's brightness as the eye weighs red,
// green and blue).
forms::Color ReadableOn(forms::Color back) {
    const int red = back & 0xFF;
    const int green = (back >> 8) & 0xFF;
    const int blue = (back >> 16) & 0xFF;
    const int brightness = (299 * red + 587 * green + 114 * blue) / 1000;
    return brightness >= kMidBrightness ? forms::vbBlack : forms::vbWhite;
}

}  // namespace

Form1& TeamEditing::Window() { return m_program.forms.Get<Form1>(); }

void TeamEditing::Warn(const std::string& text) {
    m_program.services.dialogs.MsgBox(text, platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Exclamation);
}

// --- Editing the grid -------------------------------------------------------------------------------

void TeamEditing::Command19_Click() {
    basic::Trap(m_program.errorReport, tags::kMoveRow, [&] {
        forms::FlexGrid& g = Window().MSHFlexGrid8;
        const int row = g.Row;
        if (MoveRowUp(g)) m_build.RowsSwapped(row, row - 1);
    });
}

void TeamEditing::Command20_Click() {
    basic::Trap(m_program.errorReport, tags::kMoveRow, [&] {
        forms::FlexGrid& g = Window().MSHFlexGrid8;
        const int row = g.Row;
        if (MoveRowDown(g)) m_build.RowsSwapped(row, row + 1);
    });
}

void TeamEditing::MSHFlexGrid8_KeyPress(int& ascii) {
    // Every character goes in as typed (Enter too): the save refuses a name that keeps one.
    reports::TypeIntoCurrentCell(Window().MSHFlexGrid8, ascii);
}

// --- The team's looks -------------------------------------------------------------------------------

bool TeamEditing::ReadyForLooks() {
    Form1& f = Window();
    platform::Dialogs& dialogs = m_program.services.dialogs;
    if (f.Text16.Text.get().empty() || f.Text16.Text.get() == kTeamNamePlaceholder) {
        dialogs.MsgBox(std::string(kNameFirst), platform::MsgBoxButtons::OKOnly,
                       platform::MsgBoxIcon::Information);
        return false;
    }
    return dialogs.MsgBox(std::string(kAskLineupDone), platform::MsgBoxButtons::YesNo) ==
           platform::MsgBoxResult::Yes;
}

void TeamEditing::PickColour(forms::Control& sample) {
    basic::Trap(m_program.errorReport, tags::kLooks, [&] {
        if (!ReadyForLooks()) return;
        const std::int32_t chosen = m_program.shell.ShowColorDialog(true, kChooserStart);
        if (chosen == kColourCancelled) return;
        sample.BackColor = chosen;
        // A back colour chosen while the font colour never was: the desktop's menu text could be as
        // dark (or as light) as the new back, so the font takes black or white, whichever stands
        // out. The sample shows it, and "Team Font Color" can still change it.
        Form1& f = Window();
        if (&sample == &f.lbl_DefBack && f.lbl_DefFore.BackColor.get() == kDefaultFontLooks)
            f.lbl_DefFore.BackColor = ReadableOn(chosen);
    });
}

void TeamEditing::Command26_Click() { PickColour(Window().lbl_DefBack); }

void TeamEditing::Command27_Click() { PickColour(Window().lbl_DefFore); }

void TeamEditing::Command28_Click() {
    basic::Trap(m_program.errorReport, tags::kLooks, [&] {
        if (!ReadyForLooks()) return;
        Program& p = m_program;
        Form1& f = Window();
        CommonDialog& dialog = f.CommonDialog1;
        ShowLogoDialog(p, dialog, kBuilderLogoFilter);
        // A random team's rows take its name here, chosen logo or not; a season's keep theirs. The
        // heading keeps its title.
        if (m_build.Built().random) {
            forms::FlexGrid& g = f.MSHFlexGrid8;
            for (int r = g.FixedRows; r < g.Rows; ++r)
                g.SetTextMatrix(r, kRandomLayout.teamCol, f.Text16.Text);
        }
        if (dialog.FileName.empty()) return;
        const auto chosen = LoadableLogo(p, dialog.FileName);
        if (!chosen) return;
        f.Image1.Picture = chosen->string();
        // The team keeps the file's name only: the game looks for it in the logos folder.
        f.tb_logo.Text = chosen->filename().string();
    });
}

// --- SAVE TEAM ---------------------------------------------------------------------------------------

void TeamEditing::Command22_Click() {
    basic::Trap(m_program.errorReport, tags::kCommand22, [&] {
        Program& p = m_program;
        Form1& f = Window();
        if (p.services.dialogs.MsgBox(std::string(kAskLooksSet), platform::MsgBoxButtons::YesNo) !=
            platform::MsgBoxResult::Yes)
            return;
        forms::FlexGrid& g = f.MSHFlexGrid8;
        if (!g.Visible) return;  // no build since the last RESET
        // The team is what the grid was built as: a random team under the name typed for it, a
        // season's under its year and team id.
        const BuiltTeam& built = m_build.Built();
        const std::string typed = built.random ? f.Text16.Text.get() : built.seasonName;
        if (typed.empty()) return;
        const Layout& layout = built.random ? kRandomLayout : kSeasonLayout;

        // Everything the game will read is checked before anything is stored: a team that is saved
        // can be picked, started, played, saved mid-game and read on screen.
        const std::string name = TeamNameOf(typed);
        // The pitching header row is found by its place: a batter may be named "Player" too.
        const int header = built.pitchingHeader;
        NewTeam team = ReadTeam(g, layout, header, name);
        for (const std::string& problem :
             {TeamNameProblem(name), PlayersProblem(team), CellsProblem(g, layout, header, name),
              NamesProblem(g, layout, header),
              ColoursProblem(f.lbl_DefBack.BackColor, f.lbl_DefFore.BackColor)}) {
            if (!problem.empty()) return Warn(problem + std::string(kNotSaved));
        }
        team.logoFile = f.tb_logo.Text;
        team.backColor = f.lbl_DefBack.BackColor;
        team.fontColor = f.lbl_DefFore.BackColor;

        StoreOutcome outcome;
        try {
            db::Database game = reports::OpenGameDatabase(p.services.folder, /*forWriting=*/true);
            outcome = StoreNewTeam(game, team);
        } catch (const std::exception& e) {
            // Nothing was stored: the grid stays as it is for another try.
            return Warn(std::string(kSaveFailed) + "\r\n\r\n" + basic::ErrorOf(e).description + "\r\n\r\n" +
                        std::string(kSaveRetry));
        }
        if (outcome == StoreOutcome::NameTaken)
            return Warn(std::string(kNameTakenStart) + name + std::string(kNameTakenEnd));
        m_build.Command24_Click();
        p.services.dialogs.MsgBox(std::string(kTeamSaved), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Information);
    });
}

}  // namespace builder
