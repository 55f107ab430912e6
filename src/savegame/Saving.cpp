// Save Game: the refusals, the save dialog, and every field of the saved game taken from the live
// game in file order.
#include <algorithm>

#include "Program.h"
#include "atbat/Tables.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "playbyplay/PlayByPlay.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGameCheck.h"
#include "savegame/SavedGameFile.h"
#include "savegame/Tables.h"
#include "savegame/TeamColourFields.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "shell/frmAbout.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "strategy/StealForm.h"
#include "teams/PlayerDataForm.h"

namespace savegame {

namespace {

// The non-empty items of a list, as the count fields count them.
int NonEmptyItems(const forms::ListBox& list) {
    // Counts only the items that hold text, so a list with blank items counts fewer than
    // ListCount. For example, "A", "", "B" counts 2. SetCounts stores this for the rosters and
    // staffs, whose runs Walk writes with empty items skipped, so each count field matches its
    // run's length.
    int count = 0;
    for (int i = 0; i < list.ListCount(); ++i) count += list.List(i).empty() ? 0 : 1;
    return count;
}

// Each item selected in turn, its text taken as the selection shows it; the list keeps its last
// item selected, and every change of selection runs the list's own click.
std::vector<std::string> Walk(forms::ListBox& list, bool skipEmpty) {
    // An empty list yields no items and leaves the selection alone. Otherwise every index is
    // visited even when skipEmpty drops its text, so the final selection is always the last item.
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) {
        // The selection is set before Text is read because Text gives the selected item. Setting
        // it is also what runs the list's click each time.
        list.ListIndex = i;
        std::string item = list.Text();
        if (skipEmpty && item.empty()) continue;
        items.push_back(std::move(item));
    }
    return items;
}

// The ballpark photo's name after the layout's file title: Park7.bpk gives Park7.jpg. Load Game
// reads it and throws it away, so a layout named with characters a saved game cannot hold (a
// player's own file may bear any name) never stops a save: they are written as every text file
// writes a character Windows-1252 lacks, "?".
std::string PhotoName(const std::string& layoutTitle) {
    // With no layout title the photo field gets kDefaultPhoto as it stands.
    if (layoutTitle.empty()) return std::string(kDefaultPhoto);
    // Both kinds of separator are searched, so "C:\Parks\Park7.bpk" and "Parks/Park7.bpk" both
    // leave "Park7.bpk".
    const std::size_t slash = layoutTitle.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? layoutTitle : layoutTitle.substr(slash + 1);
    // The last four characters go as the extension: "Park7.bpk" (9 characters) keeps 5, "Park7". A
    // name of four characters or fewer keeps 0 and leaves only the photo extension.
    const int keep = std::max(0, basic::Len(name) - 4);
    // Encoding and decoding back gives the name as it will read after writing, so the record holds
    // the text the check and Load Game will see.
    return platform::TextFile::FromWindows1252(
        platform::TextFile::ToWindows1252(basic::Left(name, keep) + std::string(kPhotoExtension)));
}

}  // namespace

bool SaveGame::PlateAppearanceWaits() const {
    // True only when Next Up is disabled, both roll timers are stopped, the value label is hidden
    // and both number captions still read kNotRolled. Any one of these failing means a plate
    // appearance has begun.
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    // Both numbers read "0000" from "Next Up..." until the die has stopped (by hand) or the range
    // roll is drawn (on autoplay, at once). Neither animation runs: a number roll left running (by
    // Ctrl+F12, then "Next Up...") would throw a pitch the saved game has no place for.
    return !m.lbl_Command3.Enabled.get() && !m.tmrDieRoll.Enabled.get() && !m.tmrDice1.Enabled.get() &&
           !m.lbl_value.Visible.get() && m.lbl_value.Caption.get() == atbat::kNotRolled &&
           m.lbl_value2.Caption.get() == atbat::kNotRolled;
}

// The refusals run in order inside Trap under kMnuSaveGame. Next Up enabled and a play under way
// each show a message. Game over, no game in progress or another window open end the click
// silently. Only when all pass does SaveSettings run.
void SaveGame::mnu_SaveGame_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kMnuSaveGame, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        // Next Up is tested first, so its message wins over every later refusal.
        if (m.lbl_Command3.Enabled) {
            p.services.dialogs.MsgBox(std::string(kNextUpEnabledText), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Information);
            return;
        }
        if (m.lbl_GameOver.Visible) return;
        // The game-in-progress box must read as the number 1; any other text, a blank one
        // included, ends the click.
        if (basic::Val(p.forms.Get<Main_ctrls>().tb_GameInProgress.Text) != 1) return;
        // Any of these windows in view ends the click without a message.
        if (p.forms.Get<shell::frmAbout>().Visible || p.forms.Get<options::OptionsForm>().Visible ||
            p.forms.Get<teams::PlayerDataForm>().Visible || p.forms.Get<stats::StatsForm>().Visible ||
            p.forms.Get<strategy::StealForm>().Visible)
            return;
        // This is tested only after the silent refusals, so its message shows only for a game that
        // could otherwise be saved.
        if (!PlateAppearanceWaits()) {
            p.services.dialogs.MsgBox(std::string(kPlayUnderWayText), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Information);
            return;
        }
        SaveSettings();
    });
}

// parked and onTop sit outside the Trap body and record which changes were made. The code after
// Trap can then undo them whether the body finished, returned early, was cancelled or raised an
// error the Trap handled.
void SaveGame::SaveSettings() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
    bool parked = false;
    bool onTop = false;
    basic::Trap(p.errorReport, codes::kSaveSettings, [&] {
        // lbl_SaveGame reads 1 once a save has succeeded (set at the body's end), so a second save
        // in a row is refused with this message.
        if (basic::Val(c.lbl_SaveGame.Caption) == 1) {
            p.services.dialogs.MsgBox(std::string(kBackToBackText), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Exclamation, std::string(kBackToBackTitle));
            return;
        }
        // The rosters window is hidden and moved to kRostersParkedLeft before Capture walks its
        // lists. From here on, parked makes the closing code bring it back to the main window's
        // left.
        rosters.Hide();
        rosters.Left = kRostersParkedLeft;
        parked = true;
        // The counts are set before anything is captured, so each count field Capture writes
        // matches the run written after it.
        SetCounts();
        // This stays 1 whatever follows, a cancelled dialog or a refused save included.
        rosters.tb_SaveGameInitiated.Text = "1";

        CommonDialog& dialog = c.CommonDialog3;
        dialog.InitDir = p.services.folder.Join(kFolder).string();
        dialog.Filter = std::string(kFilter);
        dialog.DefaultExt = std::string(kExtension);
        dialog.Flags = kSaveFlags;
        // With CancelError set, Cancel raises basic::kErrCancel. The catch below turns that into a
        // quiet return and passes every other error on to the Trap.
        dialog.CancelError = true;
        try {
            dialog.ShowSave(p.services.dialogs);
        } catch (const basic::Error& e) {
            // A cancel returns before the main window goes on top. onTop is still false, so the
            // closing code only restores the rosters window.
            if (e.Number() == basic::kErrCancel) return;  // silent
            throw;
        }

        // The main window stays on top while Capture runs; onTop lets the closing code drop it if
        // Capture or the checks raise.
        p.shell.SetFormOnTop(m, true);
        onTop = true;
        // Capture changes the live game as it reads it: lists end with their last item selected,
        // the batting order loses its tenth item and the play-by-play loses its blank lines. These
        // changes stay even when the save is then refused.
        const SavedGameRecord record = Capture();
        // Only a file Load Game takes is written: one it would refuse leaves any file of that name
        // as it was, and the message says which field and why.
        if (const std::string refused = LoadGameRefusal(record); !refused.empty()) {
            p.services.dialogs.MsgBox(std::string(kNotSavedStart) + refused + std::string(kNotSavedEnd),
                                      platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation,
                                      std::string(kNotSavedTitle));
            return;
        }
        // Only a record that passed LoadGameRefusal gets this far, so a refused save never touches
        // the chosen file.
        WriteSavedGame(dialog.FileName, record);
        // onTop is cleared at once so the closing code does not drop it a second time.
        p.shell.SetFormOnTop(m, false);
        onTop = false;
        // The walk through the staffs showed the rosters window, and the window placement would
        // bring it back in sight under the message: it goes before the message shows.
        rosters.Hide();
        rosters.Left = m.Left;

        p.playByPlay.PlayMessageSound();
        p.shell.ShowNotice(
            shell::Notice{std::string(kSavedText), std::string(kSavedTitle), forms::vbCenter, true});
        // This marks the save done, which the test at the top of SaveSettings refuses next time.
        c.lbl_SaveGame.Caption = "1";
    });
    // This runs once Trap returns, after the body ended in any way. After a successful save it
    // repeats what the body did already, which changes nothing.
    if (onTop) p.shell.SetFormOnTop(m, false);
    if (parked) {
        rosters.Hide();
        rosters.Left = m.Left;
    }
}

// The record goes through the same three steps a load takes. The Description of the first
// basic::Error raised is the refusal, and "" means all three passed. Exceptions of other types are
// not caught here.
std::string SaveGame::LoadGameRefusal(const SavedGameRecord& record) {
    try {
        // The file as Load Game would read it back, checked as Load Game checks it.
        std::string text;
        // Every line, the last included, gets CR LF, because the parser requires the last line to
        // be ended. SavedGameLines can itself refuse a line break, a run of the wrong length or a
        // character Windows-1252 lacks.
        for (const std::string& line : SavedGameLines(record)) text += line + "\r\n";
        // The checked teams are thrown away; only whether a check raises matters here.
        CheckedTeams(ParseSavedGame(text));
    } catch (const basic::Error& e) {
        return e.Description();
    }
    return "";
}

// Each count field gets the size of the run Capture writes after it. The innings-pitched lists and
// the pitcher-owned runners count every item, because Capture writes them whole. The rosters and
// staffs count only non-empty items, matching Walk with skipEmpty.
void SaveGame::SetCounts() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    m.tb_PitcherOwnedRunner.Text = basic::CStr(m.lb_PitcherOwnedRunner.ListCount());
    m.tb_lb_IP_Home_count.Text = basic::CStr(m.lb_IP_Home.ListCount());
    m.tb_lb_IP_Visitor_count.Text = basic::CStr(m.lb_IP_Visitor.ListCount());
    m.tb_lb_IP_Home_ALL_count.Text = basic::CStr(m.lb_IP_Home_ALL.ListCount());
    m.tb_lb_IP_Visitor_ALL_count.Text = basic::CStr(m.lb_IP_Visitor_ALL.ListCount());
    s.tb_Roster1ListCount.Text = basic::CStr(NonEmptyItems(s.lb_Team1Roster));
    s.tb_Roster2ListCount.Text = basic::CStr(NonEmptyItems(s.lb_Team2Roster));
    s.tb_VisPitchersCount.Text = basic::CStr(NonEmptyItems(s.lb_VisPitchers));
    s.tb_HomePitchersCount.Text = basic::CStr(NonEmptyItems(s.lb_HomePitchers));
    // Rows includes the header row, as the grid's RowCount field expects, so a grid holding only
    // its header gives 1.
    statistics.lbl_grd_VisStats_count.Caption = basic::CStr(statistics.grd_VisStats.Rows.get());
    statistics.lbl_grd_HomeStats_count.Caption = basic::CStr(statistics.grd_HomeStats.Rows.get());
}

// Each put or run takes the next field number, so the call order is the file order. Adding,
// removing or moving a call shifts every later field out of step with FieldSpecOf. The trailing
// numbers mark the field a call writes.
SavedGameRecord SaveGame::Capture() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();
    // The innings elapsed as the inning and outs stand now, not as the watch last saw them.
    p.flow.RefreshInningsElapsed();

    SavedGameRecord r;
    // field starts at 0 and is raised before each Add, so the first put writes field 1.
    int field = 0;
    // The next field's one value; a value never spans lines.
    const auto put = [&](const std::string& value) { r.Add(++field, OneLine(value)); };
    // The next field's run, one line a value.
    const auto run = [&](const std::vector<std::string>& values) {
        // The number is raised once even for an empty run, so the field keeps its place with no
        // lines.
        ++field;
        for (const std::string& value : values) r.Add(field, OneLine(value));
    };
    const auto colour = [&](forms::Color value) { put(basic::CStr(value)); };
    const auto flag = [&](bool value) { put(BooleanText(value)); };
    const auto integer = [&](basic::Integer value) { put(basic::CStr(value)); };
    const auto single = [&](float value) { put(SingleText(value)); };
    const auto real = [&](double value) { put(DoubleText(value)); };
    // This takes the first count items; its callers pass either ListCount or the fixed nine of a
    // lineup.
    const auto items = [](const forms::ListBox& list, int count) {
        std::vector<std::string> values;
        for (int i = 0; i < count; ++i) values.push_back(list.List(i));
        return values;
    };
    const auto texts = [](const forms::Array<forms::TextBox>& boxes, int count) {
        std::vector<std::string> values;
        for (int i = 0; i < count; ++i) values.push_back(boxes[i].Text);
        return values;
    };
    // A grid's cells row by row.
    const auto cells = [](const forms::FlexGrid& grid, int rows, int columns) {
        std::vector<std::string> values;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) values.push_back(grid.TextMatrix(row, col));
        }
        return values;
    };
    // This gives a position as a share of the form's size in twips: a Left of 1500 in a Width of
    // 6000 gives 0.25.
    const auto fraction = [](const forms::ScaledProp& place, const forms::ScaledProp& size) {
        return static_cast<float>(place.Twips() / size.Twips());
    };

    put(s.MSHFlexGrid1.TextMatrix(1, 2));  // 1
    put(s.MSHFlexGrid2.TextMatrix(1, 2));
    for (forms::Label* fielder : {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd, &m.lbl_SS,
                                  &m.lbl_LF, &m.lbl_CF, &m.lbl_RF})
        put(fielder->Caption);  // 3-11
    put(m.lbl_Batter.Caption);
    for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) put(runner->Caption);
    put(c.tb_BatterLabelTop.Text);  // 16
    put(c.tb_BatterLabelLeft.Text);
    put(m.tb_INN_status.Text);
    integer(v.GroundErrorPending);
    put(c.lbl_ScreenRes.Caption);  // 20
    put(c.tb_Tavlo.Text);
    put(c.tb_GameInProgress.Text);
    for (forms::TextBox* box : {&c.tb_single_GroundLoc, &c.tb_IntBB, &c.tb_PopoutStatus,
                                &c.tb_InningInProgress, &c.tb_DieRoll_genNum, &c.tb_Stretch, &c.tb_Popout_Loc,
                                &c.tb_ItemIsOpen, &c.tb_RawHit, &c.tb_ManRunning})
        put(box->Text);  // 23-32
    put(c.lbl_SafePctRaw.Caption);
    put(c.lbl_SafePct.Caption);
    put(c.lbl_StretchGenNum.Caption);
    colour(m.lbl_BatterStats.BackColor);  // 36
    colour(m.lbl_PitcherStats.BackColor);
    flag(c.cmd_Launch.Enabled);
    // Empty items are kept, so this run has exactly ListCount lines. The walk also leaves the base
    // runner list on its last item.
    run(Walk(m.lb_BaseRunner, false));  // 39
    for (forms::Label* base : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B, &m.lbl_home}) colour(base->BackColor);
    run(texts(c.tb_FieldPosition, 9));  // 44
    run(texts(m.Text1, 20));
    run(texts(m.Text2, 20));
    // InningsElapsed was refreshed above, so field 47 matches the inning and outs now shown.
    real(v.InningsElapsed);  // 47
    put(m.tb_lb_IP_Home_count.Text);
    put(m.tb_lb_IP_Visitor_count.Text);
    put(m.lbl_VisitorTeam.Caption);  // 50
    put(m.lbl_HomeTeam.Caption);
    put(m.tb_INN.Text);
    put(m.lbl_VisitorScore.Caption);
    put(m.lbl_HomeScore.Caption);
    put(m.tb_TOTAL_OUTS.Text);
    for (forms::Label* count : {&m.lbl_VisHit, &m.lbl_HomeHit, &m.lbl_VisitorErrors, &m.lbl_HomeErrors})
        put(count->Caption);  // 56-59
    put(m.tb_OUTS.Text);
    flag(m.pbx_Controls.Enabled);  // 61
    flag(m.lbl_Command3.Enabled);
    flag(m.Command1.Enabled);
    put(m.lbl_TeamAtBat.Caption);
    flag(m.cmd_IntBB.Enabled);  // 65
    flag(m.lb_NowBatting.Enabled);
    put(m.tb_InningsPitched_Home.Text);
    put(m.tb_lb_IP_Home_ALL_count.Text);
    put(m.tb_lb_IP_Visitor_ALL_count.Text);
    put(m.tb_IP_Home_Final.Text);  // 70
    put(m.tb_InningsPitched_Visitor.Text);
    put(m.tb_IP_Visitor_Final.Text);
    put(m.tb_ListSelection.Text);
    put(m.tb_FindSelection.Text);
    for (float share :
         {v.BatterAverage, v.BatterDoubleShare, v.BatterTripleShare, v.BatterHomerShare, v.BatterSingleShare})
        single(share);  // 75-79
    for (basic::Integer number :
         {v.BatterDoublePermille, v.BatterTriplePermille, v.BatterHomerPermille, v.BatterSinglePermille,
          v.BatterDoubleTop, v.BatterTripleTop, v.BatterHomerTop, v.BatterSingleTop, v.BatterHitRoll,
          v.BatterHitLimit, v.BatterRangeRoll, v.BatterNoHitRoll})
        integer(number);                                                                        // 80-91
    for (double rate : {v.BatterStrikeoutRate, v.BatterWalkRate, v.BatterOutRate}) real(rate);  // 92-94
    for (basic::Integer number : {v.BatterStrikeoutPermille, v.BatterWalkPermille, v.BatterOutPermille,
                                  v.BatterWalkStrikeoutTop, v.BatterNoHitTop})
        integer(number);  // 95-99
    for (double rate : {v.PitcherHitRate, v.PitcherSpareRate1, v.PitcherSpareRate2, v.PitcherSpareRate3,
                        v.PitcherSpareRate4})
        real(rate);  // 100-104
    for (basic::Integer number :
         {v.PitcherSpareValue1, v.PitcherSpareValue2, v.PitcherSpareValue3, v.PitcherSpareValue4,
          v.PitcherSpareValue5, v.PitcherSpareValue6, v.PitcherSpareValue7, v.PitcherSpareValue8,
          v.PitcherHitRoll, v.PitcherHitLimit, v.PitcherRangeRoll})
        integer(number);                                                                           // 105-115
    for (double rate : {v.PitcherStrikeoutRate, v.PitcherWalkRate, v.PitcherOutRate}) real(rate);  // 116-118
    for (basic::Integer number :
         {v.PitcherNoHitRoll, v.PitcherStrikeoutPermille, v.PitcherWalkPermille, v.PitcherOutPermille,
          v.PitcherWalkStrikeoutTop, v.PitcherNoHitTop, v.FielderNumber, v.BatterGridRow, v.TeamAtBat})
        integer(number);      // 119-127
    put(m.lbl_GoFo.Caption);  // 128
    integer(v.OutKind);
    integer(v.TeamsLoadedCount);
    put(v.GroundErrorText);  // 131
    put(m.lbl_Flyout_Loc.Caption);
    put(v.HitZone);
    put(m.tb_MultiBase.Text);
    put(v.PlayText);  // 135
    // A hit-and-run play can leave a line break at its comment's end, which the file drops.
    put(v.PopupComment);
    put(v.PlayResult);
    // These four runs write every item. Their lengths equal the counts SetCounts put in fields 48,
    // 49, 68 and 69.
    run(items(m.lb_IP_Home, m.lb_IP_Home.ListCount()));  // 138
    run(items(m.lb_IP_Home_ALL, m.lb_IP_Home_ALL.ListCount()));
    run(items(m.lb_IP_Visitor, m.lb_IP_Visitor.ListCount()));
    run(items(m.lb_IP_Visitor_ALL, m.lb_IP_Visitor_ALL.ListCount()));
    // The batting order display's empty tenth item goes, from the list itself.
    if (m.lb_NowBatting.ListCount() >= 10) m.lb_NowBatting.RemoveItem(9);
    run(items(m.lb_NowBatting, 9));  // 142
    // This count is the list's ListCount, and the Walk below keeps empty items, so the two agree.
    put(m.tb_PitcherOwnedRunner.Text);
    run(Walk(m.lb_PitcherOwnedRunner, false));
    // The lineups are fixed runs of nine items each.
    run(items(s.lb_Team1Players, 9));  // 145
    run(items(s.lb_Team2Players, 9));
    // Each roster count is a non-empty count written just before the Walk that skips the same
    // empty items.
    put(s.tb_Roster1ListCount.Text);
    run(Walk(s.lb_Team1Roster, true));
    put(s.tb_Roster2ListCount.Text);
    run(Walk(s.lb_Team2Roster, true));  // 150
    for (forms::TextBox* box :
         {&s.tb_Team2PlayersValidate, &s.tb_Team1PlayersValidate, &s.tb_pitcher1, &s.tb_pitcher2})
        put(box->Text);  // 151-154
    for (forms::Label* label : {&s.lbl_HomePitcher, &s.lbl_VisPitcher, &s.lbl_TeamName1, &s.lbl_TeamName2})
        put(label->Caption);  // 155-158
    put(s.tb_VisPitchersCount.Text);
    run(Walk(s.lb_VisPitchers, true));  // 160
    put(s.tb_HomePitchersCount.Text);
    run(Walk(s.lb_HomePitchers, true));
    for (basic::Integer number : {v.GroundoutPathCode, v.FlightPresetValue, v.GroundBallTarget})
        integer(number);  // 163-165
    put(PhotoName(s.lbl_BallparkPathPart2.Caption));
    // The visitor grid comes first: name, row count and cells make fields 167 to 169, then 170 to
    // 172 for the home grid.
    for (forms::FlexGrid* grid : {&statistics.grd_VisStats, &statistics.grd_HomeStats}) {
        const bool home = grid == &statistics.grd_HomeStats;
        put(home ? statistics.lbl_HomeTeam.Caption : statistics.lbl_VisTeam.Caption);  // 167, 170
        put(home ? statistics.lbl_grd_HomeStats_count.Caption : statistics.lbl_grd_VisStats_count.Caption);
        // The cells go row by row across 18 columns, so a header plus nine rows (Rows 10) gives
        // 180 lines.
        run(cells(*grid, grid->Rows, kStatsGridColumns));  // 169, 172
    }
    // The box score is a fixed run of 3 rows of 24 cells, 72 lines.
    run(cells(statistics.grd_BoxScore, 3, 24));  // 173

    // The play-by-play loses its blank lines, in the game too.
    v.TickerText = CollapsedTicker(v.TickerText);
    const std::vector<std::string> ticker = TickerLines(v.TickerText);
    // Field 174 counts the lines of the last field's run, taken from the same vector. A ticker
    // ending in CR LF counts its final empty line.
    put(basic::CStr(static_cast<std::int32_t>(ticker.size())));  // 174
    for (forms::TextBox* box : {&c.tb_VisPitcherFatigue, &c.tb_VisFatigueCounter, &c.tb_HomePitcherFatigue,
                                &c.tb_HomeFatigueCounter})
        put(box->Text);  // 175-178
    put(m.lbl_PitcherFatigue.Caption);
    flag(m.Command4.Enabled);  // 180
    put(c.tb_HitNRun.Text);
    put(s.tb_ChangeRunner.Text);
    for (forms::CommandButton* button : {&s.cmdMoveUp, &s.cmdMoveDown, &s.cmdMoveUp2, &s.cmdMoveDown2})
        flag(button->Visible);                 // 183-186
    single(fraction(m.Shape2.Left, m.Width));  // 187
    single(fraction(m.Shape2.Top, m.Height));
    single(fraction(m.Ob.Left, m.Width));
    single(fraction(m.Ob.Top, m.Height));
    // Both logos get kLogosPrefix. The same two texts fill fields 191 to 196 alternately, visitor
    // first, and again 213 to 216.
    const std::string visitorLogo = std::string(kLogosPrefix) + s.tb_VisLogo.Text.get();
    const std::string homeLogo = std::string(kLogosPrefix) + s.tb_HomeLogo.Text.get();
    for (int i = 0; i < 3; ++i) {
        put(visitorLogo);  // 191, 193, 195
        put(homeLogo);
    }
    // TeamColourFields supplies the colours for fields 197 to 210 in its own order, each written
    // as a number.
    for (const forms::Prop<forms::Color>* teamColour : TeamColourFields(m, s))
        colour(teamColour->get());  // 197-210
    single(fraction(m.Frame8.Left, m.Width));
    single(fraction(m.Frame8.Top, m.Height));
    for (const std::string* logo : {&visitorLogo, &visitorLogo, &homeLogo, &homeLogo}) put(*logo);  // 213-216
    put(s.tb_VisLogo.Text);                                                                         // 217
    put(s.tb_HomeLogo.Text);
    for (forms::TextBox* box :
         {&s.tb_VisBackColor, &s.tb_VisForeColor, &s.tb_HomeBackColor, &s.tb_HomeForeColor})
        put(box->Text);  // 219-222
    // Each option is written as its check value turned into a number text, not as True or False.
    for (forms::CheckBox* option : {&options.Check6, &options.Check8, &options.Check9})
        put(basic::CStr(option->Value.get()));  // 223-225
    for (forms::TextBox* box : {&s.tb_VisPreviousPitcher, &s.tb_PreviousPitcher1, &s.tb_HomePreviousPitcher,
                                &s.tb_PreviousPitcher2})
        put(box->Text);                             // 226-229
    put(basic::CStr(options.Check10.Value.get()));  // 230
    put(basic::CStr(options.Check11.Value.get()));
    // The batter label's place goes as raw twips in Single form, not as a share of the form's size
    // like the shapes above.
    single(m.lbl_Batter.Left.Twips());  // 232
    single(m.lbl_Batter.Top.Twips());
    // The play-by-play goes last, with the line count already in field 174.
    run(ticker);  // 234
    return r;
}

}  // namespace savegame
