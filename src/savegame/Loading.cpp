// Load Game: the refusals and the open dialog, the check of the whole file, then the restore of
// every field in file order and the steps that rebuild what the file does not hold.
#include <optional>

#include "Program.h"
#include "atbat/AtBat.h"
#include "atbat/Tables.h"
#include "flow/Flow.h"
#include "options/Options.h"
#include "options/OptionsForm.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "platform/db/GameDatabase.h"
#include "playbyplay/PlayByPlay.h"
#include "savegame/GameSnapshot.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGameCheck.h"
#include "savegame/SavedGameFile.h"
#include "savegame/Tables.h"
#include "savegame/TeamColourFields.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatGrids.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "strategy/Bunt.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "strategy/Tables.h"
#include "teams/PlayerDataForm.h"
#include "teams/StoreAccess.h"
#include "teams/Teams.h"

namespace savegame {

namespace {

// The logo file of a saved logo value ("\logos\" and a file name). A value that names no file of
// the logos folder is a missing picture.
std::optional<std::filesystem::path> LogoFile(Program& p, const std::string& value) {
    const std::string_view prefix = kLogosPrefix;
    std::string name = value;
    for (const std::string_view start : {prefix, std::string_view("/logos/")}) {
        if (basic::LCase(basic::Left(value, static_cast<int>(start.size()))) == start) {
            name = value.substr(start.size());
            break;
        }
    }
    return platform::ProgramFolder::JoinInside(p.services.folder.Join(platform::kLogosFolder), name);
}

void LoadLogo(Program& p, forms::Image& image, const std::string& value) {
    if (const auto logo = LogoFile(p, value)) teams::LoadPictureInto(p, image, *logo);
}

// A data card's values as its player's row of the team store holds them; the card's own values
// for a player who has no row there.
struct CardInputs {
    const forms::Array<forms::TextBox>& card;
    const forms::FlexGrid& grid;
    int row;

    std::string Value(int box) const {
        return row > 0 ? grid.TextMatrix(row, box + 1) : card[box].Text.get();
    }
};

// The row of the card's player: the reload keeps each name once.
CardInputs CardInputsOf(const forms::Array<forms::TextBox>& card, const forms::FlexGrid& grid) {
    int row = 0;
    for (int r = 1; r < grid.Rows && row == 0; ++r) {
        if (grid.Cols > 1 && grid.TextMatrix(r, 1) == card[0].Text.get()) row = r;
    }
    return CardInputs{card, grid, row};
}

// A data card as "Next Up..." fills it from its player's row of the team store: the row's twenty
// columns, one average shown with three decimals. A player without a row keeps the file's card.
void PutRowOnCard(forms::Array<forms::TextBox>& card, const forms::FlexGrid& grid, const std::string& name,
                  int average) {
    int row = 0;
    for (int r = 1; r < grid.Rows && row == 0; ++r) {
        if (grid.Cols > 1 && grid.TextMatrix(r, 1) == name) row = r;
    }
    if (row == 0) return;
    for (int k = 0; k < atbat::kDataCardBoxes; ++k) card[k].Text = grid.TextMatrix(row, k + 1);
    card[average].Text = basic::Format(basic::Val(card[average].Text), atbat::kCardAveragePattern);
}

// The list emptied, then the lines added in order.
void Refill(forms::ListBox& list, const std::vector<std::string>& lines) {
    list.Clear();
    for (const std::string& line : lines) list.AddItem(line);
}

}  // namespace

void SaveGame::mnu_LoadGame_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kMnuLoadGame, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        if (!m.Picture2.Visible || !m.Picture2.HasPicture()) {
            p.services.dialogs.MsgBox(std::string(kLoadBallparkFirst), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Information);
            return;
        }
        const auto exitRequired = [&](std::string_view text) {
            p.playByPlay.PlayMessageSound();
            p.shell.ShowNotice(
                shell::Notice{std::string(text), std::string(kExitRequiredTitle), forms::vbCenter, true});
        };
        if (basic::Val(p.forms.Get<Main_ctrls>().tb_GameInProgress.Text) == 1) {
            exitRequired(kGameUnderWayText);
            return;
        }
        if (m.lbl_GameOver.Visible) {
            exitRequired(kGameOverText);
            return;
        }
        p.options.EnableOptions();
        CommonDialog& dialog = p.forms.Get<Main_ctrls>().c1;
        dialog.Filter = std::string(kFilter);
        dialog.InitDir = p.services.folder.Join(kFolder).string();
        dialog.CancelError = true;
        try {
            dialog.ShowOpen(p.services.dialogs);
        } catch (const basic::Error& e) {
            if (e.Number() != basic::kErrCancel) throw;
            dialog.FileName.clear();
            return;
        }
        LoadSavedGame(dialog.FileName);
    });
}

void SaveGame::LoadSavedGame(const std::string& path) {
    Program& p = m_program;
    p.forms.Get<shell::Main>().lbl_billboard.Visible = false;
    if (path.empty()) return;
    // Nothing changes before the whole file has passed, against itself and against both teams as
    // the game database holds them: a damaged file leaves the game as it was, and Load Game can be
    // tried again.
    std::optional<SavedGameRecord> record;
    std::optional<SavedTeams> teams;
    basic::Trap(p.errorReport, codes::kLoadSavedGame, [&] {
        SavedGameRecord read = ReadSavedGame(path);
        SavedTeams rows = CheckedTeams(read);
        record = std::move(read);
        teams = std::move(rows);
    });
    if (!record) return;

    // A step that still fails leaves no half-loaded game: everything goes back to how it stood
    // before Load Game, and New Game and Load Game work as they did.
    GameSnapshot before(p);
    const long reports = p.errorReport.Count();
    std::optional<basic::ErrObject> failure;
    try {
        Restore(*record, *teams);
    } catch (const std::exception& e) {
        failure = basic::ErrorOf(e);
    }
    if (!failure && p.errorReport.Count() != reports) {
        const std::optional<platform::ReportedError>& shown = p.errorReport.LastReport();
        failure = basic::ErrObject{shown->number, shown->description};
    }
    if (!failure) return;
    before.Restore();
    p.errorReport.Report(codes::kLoadSavedGame, failure->number,
                         failure->description + std::string(kLoadUndone));
}

SavedTeams SaveGame::CheckedTeams(const SavedGameRecord& record) {
    db::Database database = OpenDatabase();
    SavedTeams rows = ReadSavedTeams(database, record);
    CheckSavedGame(record, rows);
    return rows;
}

void SaveGame::Restore(const SavedGameRecord& record, const SavedTeams& teams) {
    RestoreFixedFields(record, teams);
    RestoreLooks(record);
    FinishLoad(record);
}

// Fields 1 to 190. The file has passed its check, so every value here converts.
void SaveGame::RestoreFixedFields(const SavedGameRecord& record, const SavedTeams& teams) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    // A number goes into its box as the reader took it: the game reads the box as a number later.
    const auto text = [&](int field) { return AsRead(FieldSpecOf(field).range, record.Value(field)); };
    const auto lines = [&](int field) {
        std::vector<std::string> values = record.Lines(field);
        for (std::string& value : values) value = AsRead(FieldSpecOf(field).range, value);
        return values;
    };
    const auto integer = [&](int field) { return IntegerValue(text(field)); };
    const auto flag = [&](int field) { return BooleanValue(text(field)); };

    // The plain names the teams' rows were read by; the rows are bound by the reloads below.
    s.lbl_VisitingTeam.Caption = text(1);
    s.lbl_HomeTeam.Caption = text(2);
    int field = 3;
    for (forms::Label* fielder : {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd, &m.lbl_SS,
                                  &m.lbl_LF, &m.lbl_CF, &m.lbl_RF})
        fielder->Caption = text(field++);
    m.lbl_Batter.Caption = text(12);
    m.lbl_1Brunner.Caption = text(13);
    m.lbl_2Brunner.Caption = text(14);
    m.lbl_3Brunner.Caption = text(15);
    c.tb_BatterLabelTop.Text = text(16);
    c.tb_BatterLabelLeft.Text = text(17);
    m.tb_INN_status.Text = text(18);
    v.GroundErrorPending = integer(19);
    c.lbl_ScreenRes.Caption = text(20);
    c.tb_Tavlo.Text = text(21);
    c.tb_GameInProgress.Text = text(22);
    field = 23;
    for (forms::TextBox* box : {&c.tb_single_GroundLoc, &c.tb_IntBB, &c.tb_PopoutStatus,
                                &c.tb_InningInProgress, &c.tb_DieRoll_genNum, &c.tb_Stretch, &c.tb_Popout_Loc,
                                &c.tb_ItemIsOpen, &c.tb_RawHit, &c.tb_ManRunning})
        box->Text = text(field++);
    c.lbl_SafePctRaw.Caption = text(33);
    c.lbl_SafePct.Caption = text(34);
    c.lbl_StretchGenNum.Caption = text(35);
    m.lbl_BatterStats.BackColor = ColourValue(text(36));
    m.lbl_PitcherStats.BackColor = ColourValue(text(37));
    c.cmd_Launch.Enabled = flag(38);
    // The queue always holds its four places: they become the four lines.
    Refill(m.lb_BaseRunner, lines(39));
    field = 40;
    for (forms::Label* base : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B, &m.lbl_home})
        base->BackColor = ColourValue(text(field++));
    for (int i = 0; i < 9; ++i) c.tb_FieldPosition[i].Text = lines(44)[static_cast<std::size_t>(i)];
    for (int i = 0; i < 20; ++i) m.Text1[i].Text = lines(45)[static_cast<std::size_t>(i)];
    for (int i = 0; i < 20; ++i) m.Text2[i].Text = lines(46)[static_cast<std::size_t>(i)];
    v.InningsElapsed = DoubleValue(text(47));
    m.tb_lb_IP_Home_count.Text = text(48);
    m.tb_lb_IP_Visitor_count.Text = text(49);
    m.lbl_VisitorTeam.Caption = text(50);
    m.lbl_HomeTeam.Caption = text(51);
    m.tb_INN.Text = text(52);
    m.lbl_VisitorScore.Caption = text(53);
    m.lbl_HomeScore.Caption = text(54);
    m.tb_TOTAL_OUTS.Text = text(55);
    m.lbl_VisHit.Caption = text(56);
    m.lbl_HomeHit.Caption = text(57);
    m.lbl_VisitorErrors.Caption = text(58);
    m.lbl_HomeErrors.Caption = text(59);
    m.tb_OUTS.Text = text(60);
    m.pbx_Controls.Enabled = flag(61);
    m.lbl_Command3.Enabled = flag(62);
    m.Command1.Enabled = flag(63);
    m.lbl_TeamAtBat.Caption = text(64);
    m.cmd_IntBB.Enabled = flag(65);
    m.lb_NowBatting.Enabled = flag(66);
    m.tb_InningsPitched_Home.Text = text(67);
    m.tb_lb_IP_Home_ALL_count.Text = text(68);
    m.tb_lb_IP_Visitor_ALL_count.Text = text(69);
    m.tb_IP_Home_Final.Text = text(70);
    m.tb_InningsPitched_Visitor.Text = text(71);
    m.tb_IP_Visitor_Final.Text = text(72);
    m.tb_ListSelection.Text = text(73);
    m.tb_FindSelection.Text = text(74);

    field = 75;
    for (float* share : {&v.BatterAverage, &v.BatterDoubleShare, &v.BatterTripleShare, &v.BatterHomerShare,
                         &v.BatterSingleShare})
        *share = SingleValue(text(field++));
    for (basic::Integer* number :
         {&v.BatterDoublePermille, &v.BatterTriplePermille, &v.BatterHomerPermille, &v.BatterSinglePermille,
          &v.BatterDoubleTop, &v.BatterTripleTop, &v.BatterHomerTop, &v.BatterSingleTop, &v.BatterHitRoll,
          &v.BatterHitLimit, &v.BatterRangeRoll, &v.BatterNoHitRoll})
        *number = integer(field++);  // 80-91
    for (double* rate : {&v.BatterStrikeoutRate, &v.BatterWalkRate, &v.BatterOutRate})
        *rate = DoubleValue(text(field++));
    for (basic::Integer* number : {&v.BatterStrikeoutPermille, &v.BatterWalkPermille, &v.BatterOutPermille,
                                   &v.BatterWalkStrikeoutTop, &v.BatterNoHitTop})
        *number = integer(field++);  // 95-99
    for (double* rate : {&v.PitcherHitRate, &v.PitcherSpareRate1, &v.PitcherSpareRate2, &v.PitcherSpareRate3,
                         &v.PitcherSpareRate4})
        *rate = DoubleValue(text(field++));  // 100-104
    for (basic::Integer* number :
         {&v.PitcherSpareValue1, &v.PitcherSpareValue2, &v.PitcherSpareValue3, &v.PitcherSpareValue4,
          &v.PitcherSpareValue5, &v.PitcherSpareValue6, &v.PitcherSpareValue7, &v.PitcherSpareValue8,
          &v.PitcherHitRoll, &v.PitcherHitLimit, &v.PitcherRangeRoll})
        *number = integer(field++);  // 105-115
    for (double* rate : {&v.PitcherStrikeoutRate, &v.PitcherWalkRate, &v.PitcherOutRate})
        *rate = DoubleValue(text(field++));  // 116-118
    for (basic::Integer* number :
         {&v.PitcherNoHitRoll, &v.PitcherStrikeoutPermille, &v.PitcherWalkPermille, &v.PitcherOutPermille,
          &v.PitcherWalkStrikeoutTop, &v.PitcherNoHitTop, &v.FielderNumber, &v.BatterGridRow, &v.TeamAtBat})
        *number = integer(field++);  // 119-127
    m.lbl_GoFo.Caption = text(128);
    v.OutKind = integer(129);
    v.TeamsLoadedCount = integer(130);
    v.GroundErrorText = text(131);
    m.lbl_Flyout_Loc.Caption = text(132);
    v.HitZone = text(133);
    m.tb_MultiBase.Text = text(134);
    v.PlayText = text(135);
    v.PopupComment = text(136);
    v.PlayResult = text(137);

    // The innings-pitched lists hold only their start marks before a game: they end with exactly
    // the saved items.
    Refill(m.lb_IP_Home, lines(138));
    Refill(m.lb_IP_Home_ALL, lines(139));
    Refill(m.lb_IP_Visitor, lines(140));
    Refill(m.lb_IP_Visitor_ALL, lines(141));
    Refill(m.lb_NowBatting, lines(142));
    m.tb_PitcherOwnedRunner.Text = text(143);
    Refill(m.lb_PitcherOwnedRunner, lines(144));
    // Both teams' rows as the check read them.
    ReLoad_Visitor(teams.visitor);
    ReLoad_Home(teams.home);
    // The data cards hold the batter's and the pitcher's rows as the team store holds them now:
    // a team edited since the save plays its rows as they stand. Of the file's cards only the side
    // a switch hitter bats from this time is kept.
    const std::string side = record.Lines(45)[static_cast<std::size_t>(atbat::kBoxBats)];
    PutRowOnCard(m.Text1, s.BattingGrid(v.TeamAtBat == 2), record.Lines(45).front(), atbat::kBoxVsRight);
    if (m.Text1[atbat::kBoxBats].Text.get() == kSwitchHitter) m.Text1[atbat::kBoxBats].Text = side;
    PutRowOnCard(m.Text2, s.PitchingGrid(v.TeamAtBat == 1), record.Lines(46).front(),
                 atbat::kBoxPitcherVsLeft);

    Refill(s.lb_Team1Players, lines(145));
    Refill(s.lb_Team2Players, lines(146));
    s.tb_Roster1ListCount.Text = text(147);
    Refill(s.lb_Team1Roster, lines(148));
    s.tb_Roster2ListCount.Text = text(149);
    Refill(s.lb_Team2Roster, lines(150));
    s.tb_Team2PlayersValidate.Text = text(151);
    s.tb_Team1PlayersValidate.Text = text(152);
    s.tb_pitcher1.Text = text(153);
    s.tb_pitcher2.Text = text(154);
    s.lbl_HomePitcher.Caption = text(155);
    s.lbl_VisPitcher.Caption = text(156);
    s.lbl_TeamName1.Caption = text(157);
    s.lbl_TeamName2.Caption = text(158);
    s.tb_VisPitchersCount.Text = text(159);
    Refill(s.lb_VisPitchers, lines(160));
    s.tb_HomePitchersCount.Text = text(161);
    Refill(s.lb_HomePitchers, lines(162));
    v.GroundoutPathCode = integer(163);
    v.FlightPresetValue = integer(164);
    v.GroundBallTarget = integer(165);
    // Field 166 is the saving layout's photo name; the ballpark on screen stays the one loaded.
    s.lbl_BallparkPathPart2.Caption = "";

    // The loaded cells are the game's, whoever set them.
    statistics.playerCells.Forget();
    for (const bool home : {false, true}) {
        forms::FlexGrid& grid = home ? statistics.grd_HomeStats : statistics.grd_VisStats;
        const int first = home ? 170 : 167;
        (home ? statistics.lbl_HomeTeam : statistics.lbl_VisTeam).Caption = text(first);
        (home ? statistics.lbl_grd_HomeStats_count : statistics.lbl_grd_VisStats_count).Caption =
            text(first + 1);
        grid.Rows = RunLength(text(first + 1));
        // The rows come under the headings of a window laid out without any.
        stats::KeepDataCellCurrent(grid);
        const std::vector<std::string>& cells = lines(first + 2);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int row = static_cast<int>(i / kStatsGridColumns);
            const int col = static_cast<int>(i % kStatsGridColumns);
            if (col < grid.Cols) grid.SetTextMatrix(row, col, cells[i]);
        }
    }
    const std::vector<std::string>& lineScore = lines(173);
    // Each cell as it was saved: the player may have corrected any of the teams' innings and totals.
    for (std::size_t i = 0; i < lineScore.size(); ++i) {
        statistics.grd_BoxScore.SetTextMatrix(static_cast<int>(i) / stats::kLineCols,
                                              static_cast<int>(i) % stats::kLineCols, lineScore[i]);
    }
    c.lbl_ResultsTicker_linecount.Caption = text(174);
    v.ErrorLabelColour = basic::CStr(IdleColour);
    m.Command5.Enabled = true;
    m.Command6.Enabled = true;

    c.tb_VisPitcherFatigue.Text = text(175);
    c.tb_VisFatigueCounter.Text = text(176);
    c.tb_HomePitcherFatigue.Text = text(177);
    c.tb_HomeFatigueCounter.Text = text(178);
    m.lbl_PitcherFatigue.Caption = basic::Format(basic::Val(text(179)), ".000");
    m.Command4.Enabled = flag(180);
    c.tb_HitNRun.Text = basic::CStr(basic::CLng(basic::Val(text(181))));
    s.tb_ChangeRunner.Text = text(182);
    field = 183;
    for (forms::CommandButton* button : {&s.cmdMoveUp, &s.cmdMoveDown, &s.cmdMoveUp2, &s.cmdMoveDown2})
        button->Visible = flag(field++);
    // Fractions of the window the game is loaded into, which need not be the one it was saved in.
    const auto width = static_cast<double>(m.LayoutBaseWidth);
    const auto height = static_cast<double>(m.LayoutBaseHeight);
    m.Shape2.Left.SetTwips(static_cast<float>(DoubleValue(text(187)) * width));
    m.Shape2.Top.SetTwips(static_cast<float>(DoubleValue(text(188)) * height));
    m.Ob.Left.SetTwips(static_cast<float>(DoubleValue(text(189)) * width));
    m.Ob.Top.SetTwips(static_cast<float>(DoubleValue(text(190)) * height));
}

// Fields 191 to 233: logos, colours and options. A logo whose file is missing leaves its picture
// as it was; a name that would leave the logos folder loads nothing.
void SaveGame::RestoreLooks(const SavedGameRecord& record) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();
    const auto text = [&](int field) -> const std::string& { return record.Value(field); };

    int field = 191;
    for (forms::Image* logo :
         {&m.Picture3, &m.Picture4, &s.Picture3, &s.Picture4, &statistics.Picture3, &statistics.Picture4})
        LoadLogo(p, *logo, text(field++));
    for (forms::Prop<forms::Color>* teamColour : TeamColourFields(m, s))  // 197-210
        *teamColour = ColourValue(text(field++));

    // The rosters' captions read as after the team load, the visitors' with its "*"; the names over
    // the list panels follow the scoreboard, which marks the side at bat.
    s.lbl_VisitingTeam.Caption = "*" + text(1);
    s.lbl_HomeTeam.Caption = text(2);
    s.lbl_VisitorTeam2.Caption = m.lbl_VisitorTeam.Caption.get();
    s.lbl_HomeTeam2.Caption = m.lbl_HomeTeam.Caption.get();
    statistics.lbl_HomeTeam.ForeColor = m.lbl_HomeTeam.ForeColor.get();
    statistics.lbl_HomeTeam.BackColor = m.lbl_HomeTeam.BackColor.get();
    statistics.lbl_VisTeam.ForeColor = m.lbl_VisitorTeam.ForeColor.get();
    statistics.lbl_VisTeam.BackColor = m.lbl_VisitorTeam.BackColor.get();
    // 211 and 212 are read and passed over: the scoreboard goes to the top left corner.
    m.Frame8.Left = 0;

    field = 213;
    for (forms::Image* logo : {&m.Picture3, &s.Picture3, &m.Picture4, &s.Picture4})
        LoadLogo(p, *logo, text(field++));
    // Only a name of a file in the logos folder is kept as the team's logo.
    for (forms::TextBox* name : {&s.tb_VisLogo, &s.tb_HomeLogo}) {
        if (platform::ProgramFolder::JoinInside(p.services.folder.Join(platform::kLogosFolder), text(field)))
            name->Text = text(field);
        ++field;
    }
    for (forms::TextBox* box :
         {&s.tb_VisBackColor, &s.tb_VisForeColor, &s.tb_HomeBackColor, &s.tb_HomeForeColor})
        box->Text = text(field++);
    for (forms::CheckBox* option : {&options.Check6, &options.Check8, &options.Check9})  // 223-225
        option->Value = IntegerValue(text(field++));
    for (forms::TextBox* box : {&s.tb_VisPreviousPitcher, &s.tb_PreviousPitcher1, &s.tb_HomePreviousPitcher,
                                &s.tb_PreviousPitcher2})
        box->Text = text(field++);
    for (forms::CheckBox* option : {&options.Check10, &options.Check11})  // 230-231
        option->Value = IntegerValue(text(field++));
    m.lbl_Batter.Left.SetTwips(SingleValue(text(232)));
    m.lbl_Batter.Top.SetTwips(SingleValue(text(233)));
}

// What the file does not hold is rebuilt, and play resumes with the card die waiting, at rest
// whatever the die and the numbers did before the load.
void SaveGame::FinishLoad(const SavedGameRecord& record) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();

    p.teams.SetTeamColors();
    const auto decimal = [](const forms::TextBox& box) {
        return basic::CStr(basic::CLng(basic::Val(box.Text)));
    };
    options.tb_VisFontColor.Text = decimal(s.tb_VisForeColor);
    options.tb_VisBackColor.Text = decimal(s.tb_VisBackColor);
    options.tb_HomeFontColor.Text = decimal(s.tb_HomeForeColor);
    options.tb_HomeBackColor.Text = decimal(s.tb_HomeBackColor);
    p.teams.Set_Photos();
    for (forms::ListBox* list :
         {&s.lb_Team1Roster, &s.lb_Team1Players, &s.lb_Team2Roster, &s.lb_Team2Players})
        list->Enabled = true;
    m.lbl6sideA.Visible = false;
    m.Command3.Enabled = true;
    m.lbl_ScoreboardOuts.Caption = basic::CStr(basic::Val(m.tb_OUTS.Text));
    m.fra_RangeData[0].Caption = m.Text1[0].Text.get();
    m.fra_RangeData[1].Caption = m.Text2[0].Text.get();
    p.atbat.CalcPitcherCardData();

    for (const std::string& line : record.Lines(kTickerField)) v.TickerText += basic::RTrim(line) + "\r\n";
    m.lb_ResultsTicker.Text = v.TickerText;
    m.lb_ResultsTicker.SelStart = static_cast<int>(m.lb_ResultsTicker.Text.get().size());
    p.flow.SetHomeTeamColor();
    p.flow.SetVisitorTeamColor();

    m.Picture1.Left.SetTwips(kBaseTrackerLeft);
    m.Picture1.Top.SetTwips(kBaseTrackerTop);
    m.Frame8.Top = 0;
    m.Picture1.Visible = true;
    if (options.Check6.Ticked()) {
        if (const auto photo = p.teams.PhotoFile(m.lbl_Batter.Caption))
            teams::LoadPictureInto(p, m.img_BATTER, *photo);
        m.img_BATTER.Visible = true;
        m.img_PITCHER.Visible = true;
    }
    p.teams.FormatHomeFlexGrids();
    p.teams.FormatVisFlexGrids();

    // The card inputs as "Next Up..." took them: from the players' rows, before the zero guards
    // turned a 0 on the data cards into 1 (a batter without a triple would otherwise get a card
    // with triples, one without an average against right-handers an average of 1).
    const CardInputs batter = CardInputsOf(m.Text1, s.BattingGrid(v.TeamAtBat == 2));
    const CardInputs pitcher = CardInputsOf(m.Text2, s.PitchingGrid(v.TeamAtBat == 1));
    v.BatterVsRight = basic::Val(batter.Value(18));
    v.BatterVsLeft = basic::Val(batter.Value(17));
    v.PitcherVsRight = basic::Val(pitcher.Value(3));
    v.PitcherVsLeft = basic::Val(pitcher.Value(16));
    v.BatterHits = basic::CInt(batter.Value(6));
    v.BatterDoubles = basic::CInt(batter.Value(7));
    v.BatterTriples = basic::CInt(batter.Value(8));
    v.BatterHomers = basic::CInt(batter.Value(9));
    p.atbat.CalcBatterCardData();
    p.flow.ColourDataCards();
    m.lbl_Command3.Enabled = false;
    options.Check8.Value = forms::vbChecked;
    options.Check9.Value = forms::vbChecked;
    // The restored totals counted themselves into the half inning as they were written; its
    // summary counts from here, the file holding no count of its own.
    v.HalfInningRuns = 0;
    v.HalfInningHits = 0;
    v.HalfInningErrors = 0;
    StandCall(record);
    StartGame();
}

// The call the player made before the save stands again, as its button shows it; the dialogs of
// the calls open fresh for this plate appearance, as "Next Up..." leaves them, so that their
// chances are worked out from the game just restored.
void SaveGame::StandCall(const SavedGameRecord& record) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    p.forms.Unload<strategy::Bunt>();
    p.forms.Unload<strategy::HitNRun>();
    p.forms.Unload<strategy::SqueezeBunt>();
    p.forms.Unload<strategy::StealForm>();
    for (const strategy::ArmedCall& armed : strategy::kArmedCalls) {
        if (record.Value(181) != armed.code.text) continue;
        forms::CommandButton& button = armed.call == strategy::Call::HitAndRun ? m.Command4
                                       : armed.call == strategy::Call::Bunt    ? m.Command5
                                                                               : m.Command6;
        button.BackColor = strategy::kCallStands;
    }
}

}  // namespace savegame
