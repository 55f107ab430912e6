/*
 * Builds the statistics window's design-time layout. The constructor sizes the borderless window,
 * then places and styles each control, mostly inside Picture2. All three grids get one shared look
 * from DesignGrid. The team grids start with only their heading row, while the line score grid
 * gets its full size at once. The hidden working fields (the result flags, time stamp, edit box,
 * row counts and pitcher labels) are laid out here but start invisible.
 */
#include "stats/StatsForm.h"

#include "stats/Tables.h"

namespace stats {

namespace {

// Grey cells with white text and lines everywhere, the heading part and the selection included.
void DesignGrid(forms::FlexGrid& grid, int rows, int cols) {
    using namespace forms;
    // With rows 1, as the team grids are designed, the grid holds only its fixed heading row. With
    // kLineRows 3, the line score gets the heading row plus kVisitorRow 1 and kHomeRow 2.
    grid.Cols = cols;
    grid.Rows = rows;
    grid.FixedRows = 1;
    grid.FixedCols = 1;
    // The fixed, selected and normal cells all get the same grey and white, so a selected cell
    // shows no highlight and the heading looks like the body.
    grid.BackColor.Init(kGridGrey);
    grid.ForeColor.Init(kGridText);
    grid.BackColorFixed.Init(kGridGrey);
    grid.ForeColorFixed.Init(kGridText);
    grid.BackColorSel.Init(kGridGrey);
    grid.ForeColorSel.Init(kGridText);
    grid.BackColorBkg.Init(kGridGrey);
    grid.GridColor.Init(kGridText);
    grid.GridColorFixed.Init(kGridText);
    grid.DesignFont(kGridFont, kGridFontSize);
}

}  // namespace

StatsForm::StatsForm() : Form("StatsForm") {
    using namespace forms;
    Caption.Init("Batting/Pitching statistics");
    // The design width 12150 is wider than kStatsWidth 11750, which Tables marks as the width
    // after load.
    Design(0, 0, kStatsDesignWidth, kStatsHeight);
    // With no border and no control box the window has no title bar, so lbl_Exit's "X" is the only
    // close mark it shows.
    BorderStyle.Init(vbFormBorderNone);
    ControlBox.Init(false);
    BackColor.Init(kGridGrey);

    Picture2.Design(150, 75, 11835, 9840);
    Picture2.BackColor.Init(kGridGrey);
    Picture2.BorderStyle.Init(vbBSNone);

    Label3.Caption.Init("*Stats grids are editable --- click a cell to edit --- ENTER to save changes");
    Label3.Design(0, 135, 5265, 255);
    Label3.BackColor.Init(kGridGrey);
    Label3.ForeColor.Init(vbYellow);

    Check1.Caption.Init("Edit grids");
    Check1.Design(5445, 90, 1140, 330);
    Check1.BackColor.Init(kGridGrey);
    Check1.ForeColor.Init(vbWhite);
    Check1.DesignFont("Arial", 8.25f);

    lbl_Exit.Caption.Init("X");
    lbl_Exit.Design(11025, 150, 375, 255);
    lbl_Exit.BackColor.Init(kGridGrey);
    lbl_Exit.ForeColor.Init(vbWhite);
    lbl_Exit.DesignFont("Arial", 12, true);
    lbl_Exit.Alignment.Init(vbCenter);

    // Both team labels share the caption "Team" and one font. Their tops, 450 and 4035, sit just
    // above their grids at 765 and 4320.
    for (Label* team : {&lbl_VisTeam, &lbl_HomeTeam}) {
        team->Caption.Init(kTeamCaption);
        team->DesignFont("Arial", 9.75f);
    }
    lbl_VisTeam.Design(0, 450, 1455, 255);
    lbl_HomeTeam.Design(0, 4035, 1455, 255);

    DesignGrid(grd_VisStats, 1, kTeamCols);
    grd_VisStats.Design(0, 765, 9535, 3015);
    DesignGrid(grd_HomeStats, 1, kTeamCols);
    grd_HomeStats.Design(0, 4320, 9535, 3015);
    // 24 columns: the name in column 0, innings 1 to 20, then R, H and E in columns 21 to 23.
    DesignGrid(grd_BoxScore, kLineRows, kLineCols);
    grd_BoxScore.Design(0, 7605, 10335, 1110);

    // Each logo sits just right of its team grid, which ends at 9535, and shares that grid's top.
    Picture3.Design(9555, 765, 1230, 1230);
    Picture3.ToolTipText.Init("Visitor logo");
    Picture4.Design(9555, 4320, 1230, 1230);
    Picture4.ToolTipText.Init("Home logo");
    for (Image* logo : {&Picture3, &Picture4}) {
        logo->Stretch.Init(true);
        logo->BorderStyle.Init(vbFixedSingle);
    }

    Label2.Caption.Init("Game comments (110 characters):");
    Label2.Design(0, 8760, 2775, 255);
    Label2.BackColor.Init(kGridGrey);
    Label2.ForeColor.Init(vbWhite);

    // MaxLength kCommentLength keeps the box at the 110 characters that Label2 announces.
    tb_Comments.Design(0, 9000, 5145, 375);
    tb_Comments.BackColor.Init(kLightGrey);
    tb_Comments.ForeColor.Init(vbBlue);
    tb_Comments.DesignFont("Arial Narrow", 9.75f);
    tb_Comments.MaxLength.Init(kCommentLength);

    Command5.Caption.Init("SAVE to DB");
    Command5.Design(5280, 9000, 1575, 375);
    Command5.BackColor.Init(vbCyan);
    Command5.DesignFont("Arial", 9);
    Command2.Caption.Init("PRINT");
    Command2.Design(8280, 9000, 855, 375);
    Command2.DesignFont("Arial", 9);
    Command4.Caption.Init("RPT");
    Command4.Design(10950, 8925, 540, 465);
    Command4.Visible.Init(false);
    Command6.Caption.Init("Command6");
    Command6.Design(5470, 8760, 1335, 375);
    Command6.Visible.Init(false);

    // The left positions and the flags are paired by index, so both arrays must keep the same
    // order and length 4.
    constexpr float kFlagLefts[] = {7140, 7590, 8625, 9030};
    TextBox* flags[] = {&tb_VisWin, &tb_VisLoss, &tb_HomeWin, &tb_HomeLoss};
    for (int i = 0; i < 4; ++i) {
        flags[i]->Design(kFlagLefts[i], 8895, 330, 285);
        flags[i]->Visible.Init(false);
    }

    // Courier at width 1995 fits the twelve-digit GameID.
    tb_TimeStamp.Design(9600, 360, 1995, 285);
    tb_TimeStamp.DesignFont("Courier New", 8.25f);
    tb_TimeStamp.Alignment.Init(vbCenter);
    tb_TimeStamp.Visible.Init(false);

    // This position is only the starting one; the box is moved over whichever cell is edited.
    Text1.Design(0, 0, 1000, 255);
    Text1.BackColor.Init(kLightGrey);
    Text1.DesignFont(kGridFont, kGridFontSize);
    Text1.Visible.Init(false);

    lbl_GridSelected.Design(9090, 375, 375, 255);
    lbl_GridSelected.Visible.Init(false);
    lbl_grd_VisStats_count.Design(10050, 75, 255, 255);
    lbl_grd_HomeStats_count.Design(10485, 8595, 255, 255);
    for (Label* count : {&lbl_grd_VisStats_count, &lbl_grd_HomeStats_count}) {
        count->Caption.Init("0");
        count->Visible.Init(false);
    }
    lbl_VisTeamPitch.Design(6885, 360, 2025, 255);
    lbl_HomeTeamPitch.Design(6885, 45, 2025, 255);
    for (Label* name : {&lbl_VisTeamPitch, &lbl_HomeTeamPitch}) name->Visible.Init(false);
}

// Defaulted here rather than in the header.
StatsForm::~StatsForm() = default;

}  // namespace stats
