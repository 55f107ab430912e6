// The statistics window: the current game's team stats grids and line score (the store the game
// keeps its statistics in), the game comment, and the commands that save and print the game.
#pragma once

#include <optional>

#include "platform/db/Database.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "state/CommonDialog.h"
#include "stats/EditedCells.h"

namespace stats {

// Controls in design order. Every control but the four result flags and Command6 lies in Picture2.
class StatsForm : public forms::Form {
  public:
    StatsForm();
    ~StatsForm() override;

    forms::PictureBox Picture2{this, "Picture2"};
    forms::Label Label3{this, &Picture2, "Label3"};     // how editing works
    forms::CheckBox Check1{this, &Picture2, "Check1"};  // "Edit grids"
    forms::Label lbl_Exit{this, &Picture2, "lbl_Exit"};
    forms::Label lbl_VisTeam{this, &Picture2, "lbl_VisTeam"};
    forms::FlexGrid grd_VisStats{this, &Picture2, "grd_VisStats"};
    forms::Image Picture3{this, &Picture2, "Picture3"};  // visitor logo
    forms::Label lbl_HomeTeam{this, &Picture2, "lbl_HomeTeam"};
    forms::FlexGrid grd_HomeStats{this, &Picture2, "grd_HomeStats"};
    forms::Image Picture4{this, &Picture2, "Picture4"};  // home logo
    forms::FlexGrid grd_BoxScore{this, &Picture2, "grd_BoxScore"};
    forms::Label Label2{this, &Picture2, "Label2"};  // "Game comments (110 characters):"
    forms::TextBox tb_Comments{this, &Picture2, "tb_Comments"};
    forms::CommandButton Command5{this, &Picture2, "Command5"};  // "SAVE to DB"
    forms::CommandButton Command2{this, &Picture2, "Command2"};  // "PRINT"
    forms::CommandButton Command4{this, &Picture2, "Command4"};  // "RPT", hidden
    forms::CommandButton Command6{this, "Command6"};             // the HTML viewer, hidden

    // --- Hidden working fields ---
    // The finished game's result flags, "1" or empty; only the save uses them.
    forms::TextBox tb_VisWin{this, "tb_VisWin"};
    forms::TextBox tb_VisLoss{this, "tb_VisLoss"};
    forms::TextBox tb_HomeWin{this, "tb_HomeWin"};
    forms::TextBox tb_HomeLoss{this, "tb_HomeLoss"};
    // The GameID of the last save.
    forms::TextBox tb_TimeStamp{this, &Picture2, "tb_TimeStamp"};
    // The cell edit box, laid over the cell being edited.
    forms::TextBox Text1{this, &Picture2, "Text1"};
    forms::Label lbl_GridSelected{this, &Picture2, "lbl_GridSelected"};
    // The saved game's copy of the team stats grids' row counts.
    forms::Label lbl_grd_VisStats_count{this, &Picture2, "lbl_grd_VisStats_count"};
    forms::Label lbl_grd_HomeStats_count{this, &Picture2, "lbl_grd_HomeStats_count"};
    // The team store copies the team names here; nothing reads them.
    forms::Label lbl_VisTeamPitch{this, &Picture2, "lbl_VisTeamPitch"};
    forms::Label lbl_HomeTeamPitch{this, &Picture2, "lbl_HomeTeamPitch"};

    CommonDialog CommonDialog3;    // PRINT's printer dialog
    CommonDialog SaveFileDialog1;  // never opened

    // The game database, opened by the window's load and used by the save.
    std::optional<db::Database> db;
    // What the player has set in the team grids since "Game Stats" last opened the window.
    PlayerCells playerCells;
};

}  // namespace stats
