#include "savegame/SaveGame.h"

#include "atbat/AtBat.h"
#include "options/Options.h"
#include "platform/basic/Trap.h"
#include "platform/db/GameDatabase.h"
#include "savegame/SavedGameCheck.h"
#include "savegame/Tables.h"
#include "state/Vars.h"
#include "teams/StoreAccess.h"
#include "teams/TeamLoading.h"
#include "teams/Teams.h"

namespace savegame {

db::Database SaveGame::OpenDatabase() {
    return db::OpenGameDatabase(m_program.services.folder, m_program.services.screen,
                                db::Database::Mode::ReadOnly);
}

// The side's grids as the team load leaves them: the rows in its order, each name once, the
// pitchers batting as "Pi" with their fixed averages, then the reload's headers, widths, row
// numbers and number formats.
void SaveGame::ReLoad(bool home, const TeamRows& rows) {
    Program& p = m_program;
    basic::Trap(p.errorReport, home ? codes::kReLoadHome : codes::kReLoadVisitor, [&] {
        teams::PlayerDataForm& s = teams::Store(p);
        forms::FlexGrid& batting = s.BattingGrid(home);
        forms::FlexGrid& pitching = s.PitchingGrid(home);
        batting.Bind(rows.batting);
        pitching.Bind(rows.pitching);
        teams::RemoveRepeatedPlayers(batting);
        teams::RemoveRepeatedPlayers(pitching);
        teams::MarkPitchersBatting(batting);
        p.teams.FlexGrid_Headers();
        for (forms::FlexGrid* grid : {&batting, &pitching}) {
            grid->SetColWidth(teams::kHiddenCol, 0);
            grid->SetColWidth(0, static_cast<int>(kRowNumberWidth));
            for (int c = kFirstStatCol; c <= kLastStatCol; ++c)
                grid->SetColWidth(c, static_cast<int>(kStatWidth));
        }
        if (home) {
            s.MSHFlexGrid1.SetColWidth(kInningsCol, static_cast<int>(kInningsWidth));
            s.MSHFlexGrid2.SetColWidth(kInningsCol, static_cast<int>(kInningsWidth));
        }
        // The game finds a player's row by his name, then takes its number from column 0.
        for (forms::FlexGrid* grid : {&batting, &pitching}) {
            for (int r = 0; r < grid->Rows; ++r) grid->SetTextMatrix(r, 0, std::to_string(r));
            grid->SetTextMatrix(0, 0, "");
        }
        for (int r = 1; r < batting.Rows; ++r) {
            for (const ColumnFormat& f : kBattingFormats) teams::FormatCell(batting, r, f.col, f.pattern);
        }
        for (int r = 1; r < pitching.Rows; ++r) {
            for (const ColumnFormat& f : kPitchingFormats) teams::FormatCell(pitching, r, f.col, f.pattern);
        }
        teams::SetPitchersAverages(batting);
    });
}

void SaveGame::StartGame() {
    shell::Main& m = teams::GameScreen(m_program);
    // A game, new or loaded, starts from the die at rest showing its first face, whatever the keys
    // rolled before it: a die or numbers left from then would stop the game's first roll.
    m_program.atbat.RollsAtRest();
    m.img_RedDie[0].Visible = true;
    m.fra_RangeData[0].Visible = true;
    m.fra_RangeData[1].Visible = true;
    m.pbx_Controls.Visible = true;
    m.Frame4.Visible = true;
    m.lb_ResultsTicker.Visible = true;
    m.Picture3.Visible = true;
    m.Picture4.Visible = true;
    m.Frame8.Visible = true;
    m_program.options.EnableOptions();
}

}  // namespace savegame
