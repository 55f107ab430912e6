#include "teams/TeamLoading.h"

#include <string>
#include <vector>

#include "flow/Flow.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Trap.h"
#include "platform/db/Database.h"
#include "platform/db/GameDatabase.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "teams/RosterCheck.h"
#include "teams/StoreAccess.h"
#include "teams/TeamLooks.h"
#include "teams/TeamStoreQueries.h"
#include "teams/Teams.h"

namespace teams {

namespace {

db::Database OpenGameDatabase(Program& p) {
    return db::OpenGameDatabase(p.services.folder, p.services.screen, db::Database::Mode::ReadOnly);
}

void SetWidths(forms::FlexGrid& grid, int first, int last, float twips) {
    for (int c = first; c <= last; ++c) grid.SetColWidth(c, static_cast<int>(twips));
}

}  // namespace

// What one side's loading works on.
struct TeamLoading::Side {
    bool home;
    std::string name;
    forms::FlexGrid& batting;
    forms::FlexGrid& pitching;
    forms::FlexGrid& looks;
    forms::TextBox& logoField;
    forms::TextBox& backField;
    forms::TextBox& foreField;
    forms::Image& gameScreenLogo;
    forms::Image& storeLogo;
    forms::Label& scoreboardName;
    forms::ListBox& bench;
    std::string_view missingMessage;
};

void RemoveRepeatedPlayers(forms::FlexGrid& grid) {
    for (int r = 1; r < grid.Rows; ++r) {
        const std::string name = grid.TextMatrix(r, kNameCol);
        for (int later = r + 1; later < grid.Rows;) {
            if (grid.TextMatrix(later, kNameCol) == name) {
                grid.RemoveItem(later);
            } else {
                ++later;
            }
        }
    }
}

void MarkPitchersBatting(forms::FlexGrid& batting) {
    basic::ResumeNext rn;
    for (int r = 1; r < batting.Rows; ++r) {
        rn.Step([&] {
            if (batting.TextMatrix(r, kPosCol) == kPitcherCode)
                batting.SetTextMatrix(r, kPosCol, std::string(kPitcherBatsCode));
        });
    }
}

void SetPitchersAverages(forms::FlexGrid& batting) {
    basic::ResumeNext rn;
    for (int r = 1; r < batting.Rows; ++r) {
        rn.Step([&] {
            if (!BatsWithFixedAverages(batting.TextMatrix(r, kAtBatsCol), batting.TextMatrix(r, kPosCol)))
                return;
            batting.SetTextMatrix(r, kVsLeftCol, std::string(kPitcherVsLeft));
            batting.SetTextMatrix(r, kVsRightCol, std::string(kPitcherVsRight));
        });
    }
}

void TeamLoading::Bind(LoadTeamsForm& form) {
    Program& p = m_program;
    form.Load = [this, &form] { Form_Load(form); };
    form.UnloadEvent = [this](int&) { Form_Unload(); };
    form.lbl_LoadVisitor.Click = [this, &form] { lbl_LoadVisitor_Click(form); };
    form.lbl_LoadHome.Click = [this, &form] { lbl_LoadHome_Click(form); };
    form.lbl_SetLineups.Click = [this, &form] { lbl_SetLineups_Click(form); };
    // The label buttons light up under the pointer and look pressed while held; the pointer on
    // the dialog's background puts them all back to grey.
    for (forms::Label* button : {&form.lbl_LoadVisitor, &form.lbl_LoadHome, &form.lbl_SetLineups}) {
        button->MouseMove = [&p, button](int, int, float, float) {
            p.shell.SetMouseCursor(*button, shell::kHandCursor);
            button->BackColor = kButtonHover;
        };
        button->MouseDown = [button](int, int, float, float) { button->BorderStyle = forms::vbFixedSingle; };
        button->MouseUp = [button](int, int, float, float) { button->BorderStyle = forms::vbBSNone; };
    }
    form.MouseMove = [&p, &form](int, int, float, float) {
        for (forms::Label* button : {&form.lbl_LoadVisitor, &form.lbl_LoadHome, &form.lbl_SetLineups}) {
            button->BackColor = kButtonGrey;
        }
        p.shell.CenterAllForms();
    };
}

void TeamLoading::ShowLoadTeams() {
    // The window placement keeps the dialog loaded, hidden, from start-up on; loaded afresh, its list
    // holds the teams the team builder saved since.
    m_program.forms.Unload<LoadTeamsForm>();
    LoadTeamsForm& form = m_program.forms.Get<LoadTeamsForm>();
    // A list that could not be read is explained when the player opens the dialog, in the words a
    // load uses for any saved-team table; the dialog opens all the same, as a refused load leaves it.
    if (m_listMissing) SayMissing(*m_listMissing);
    form.Show(forms::vbModal);
}

void TeamLoading::SayMissing(const db::MissingColumn& missing) {
    m_program.services.dialogs.MsgBox(db::MissingColumnText(missing) + std::string(kNoTeamLoads),
                                      platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation,
                                      platform::kApplicationTitle);
}

void TeamLoading::Form_Load(LoadTeamsForm& form) {
    m_program.shell.CenterAllForms();
    // The statistics database is no business of this dialog: only the game database is opened,
    // and a failure to open it or to read its team list goes to whoever loaded the dialog, so a
    // damaged database is reported rather than showing an empty list. Without the table or the
    // column the list reads the list stays empty, and New Game says which.
    m_listMissing.reset();
    db::Database database = OpenGameDatabase(m_program);
    m_listMissing = MissingListColumn(database);
    if (m_listMissing) return;
    const std::vector<std::string> teams = QueryTeamList(database);
    basic::ResumeNext rn;
    for (const std::string& team : teams) rn.Step([&] { form.Combo1.AddItem(team); });
}

void TeamLoading::lbl_LoadVisitor_Click(LoadTeamsForm& form) {
    basic::Trap(m_program.errorReport, codes::kLoadVisitorPick, [&] { Pick(form, false); });
}

void TeamLoading::lbl_LoadHome_Click(LoadTeamsForm& form) {
    basic::Trap(m_program.errorReport, codes::kLoadHomePick, [&] { Pick(form, true); });
}

void TeamLoading::Pick(LoadTeamsForm& form, bool home) {
    (home ? form.tb_HOME : form.tb_VIS).Text = form.Combo1.Text;
    m_program.teams.FlexGrid_Headers();
    (home ? form.lbl_LoadedHome : form.lbl_LoadedVisitor).Visible = true;
    if (form.lbl_LoadedVisitor.Visible && form.lbl_LoadedHome.Visible) form.lbl_SetLineups.Visible = true;
}

db::Database& TeamLoading::LoadDatabase() {
    if (!m_loadDatabase) m_loadDatabase.emplace(OpenGameDatabase(m_program));
    return *m_loadDatabase;
}

void TeamLoading::Form_Unload() { GameScreen(m_program).lbl_Command3.Enabled = false; }

bool TeamLoading::LoadTable(const Side& side, bool batting) {
    basic::ResumeNext rn;
    forms::FlexGrid& grid = batting ? side.batting : side.pitching;
    // A query that fails leaves its grid without players, so a team that cannot be read stops
    // the load like a team that is not there.
    rn.Step([&] { grid.Bind(db::Result{}); });
    rn.Step([&] {
        db::Database& database = LoadDatabase();
        grid.Bind(batting ? QueryBattingRows(database, side.name) : QueryPitchingRows(database, side.name));
    });
    if (batting && grid.Rows < 2) {
        m_program.services.dialogs.MsgBox(std::string(side.missingMessage), platform::MsgBoxButtons::OKOnly,
                                          platform::MsgBoxIcon::Information, platform::kApplicationTitle);
        return false;
    }
    rn.Step([&] { RemoveRepeatedPlayers(grid); });
    if (batting) MarkPitchersBatting(grid);
    rn.Step([&] {
        grid.SetColWidth(0, static_cast<int>(kRowNumberWidth));
        // A bound result comes with default widths: the name and team columns get theirs back.
        grid.SetColWidth(kNameCol, static_cast<int>(kNameWidth));
        grid.SetColWidth(kTeamCol, static_cast<int>(kTeamWidth));
        SetWidths(grid, 3, 11, kStatWidth);
        grid.SetColWidth(kWideCol, static_cast<int>(kWideStatWidth));
        SetWidths(grid, 13, 20, kStatWidth);
    });
    rn.Step([&] {
        for (int r = 0; r < grid.Rows; ++r) grid.SetTextMatrix(r, 0, std::to_string(r));
        grid.SetTextMatrix(0, 0, "");
    });
    return true;
}

void TeamLoading::FinishSide(const Side& side, LoadTeamsForm& form) {
    Program& p = m_program;
    basic::ResumeNext rn;
    rn.Step([&] { p.teams.FlexGrid_Headers(); });
    rn.Step([&] {
        side.batting.SetColWidth(kHiddenCol, 0);
        side.pitching.SetColWidth(kHiddenCol, 0);
    });
    // Hidden rows stay in the grid with their numbers: position players who pitched, and rows
    // without a name.
    for (int r = 1; r < side.pitching.Rows; ++r) {
        rn.Step([&] {
            if (!IsPitcherCode(side.pitching.TextMatrix(r, kPosCol))) side.pitching.SetRowHeight(r, 0);
        });
    }
    for (forms::FlexGrid* grid : {&side.pitching, &side.batting}) {
        for (int r = 1; r < grid->Rows; ++r) {
            rn.Step([&] {
                if (grid->TextMatrix(r, kNameCol).empty()) grid->SetRowHeight(r, 0);
            });
        }
    }

    // The team's looks as the game wears them: a team without looks, or a cell the game cannot
    // wear, gives the field its design value, so nothing of a team loaded earlier stays.
    rn.Step([&] { side.looks.Bind(db::Result{}); });
    rn.Step([&] { side.looks.Bind(QueryTeamLooks(LoadDatabase(), side.name)); });
    const auto takeLooks = [&](forms::TextBox& field, int col, LooksCell cell) {
        rn.Step([&] {
            field.Text = WornLooks(cell, side.looks.Rows > 1 ? side.looks.TextMatrix(1, col) : std::string());
        });
    };
    takeLooks(side.logoField, 2, LooksCell::Logo);
    takeLooks(side.backField, 3, LooksCell::BackColour);
    takeLooks(side.foreField, 4, LooksCell::ForeColour);

    // The logo: a name that would leave the logos folder loads nothing; a file that is missing or
    // no picture leaves each image as it was.
    rn.Step([&] {
        const auto logo = platform::ProgramFolder::JoinInside(p.services.folder.Join(platform::kLogosFolder),
                                                              side.logoField.Text.get());
        if (!logo) return;
        LoadPictureInto(p, side.gameScreenLogo, *logo);
        side.gameScreenLogo.Tag = logo->string();
        LoadPictureInto(p, side.storeLogo, *logo);
        side.storeLogo.Tag = logo->string();
        stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
        forms::Image& statsLogo = side.home ? statistics.Picture4 : statistics.Picture3;
        LoadPictureInto(p, statsLogo, *logo);
        statsLogo.Tag = logo->string();
    });
    rn.Step([&] { side.scoreboardName.BackColor = ColourOf(side.backField.Text); });
    rn.Step([&] { side.scoreboardName.ForeColor = ColourOf(side.foreField.Text); });
    if (side.home) {
        // The batter and the runners wear the visitors' colours: the visitors bat first.
        shell::Main& m = GameScreen(p);
        for (forms::Label* label : {&m.lbl_Batter, &m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
            rn.Step([&] {
                label->ForeColor = m.lbl_VisitorTeam.ForeColor;
                label->BackColor = m.lbl_VisitorTeam.BackColor;
            });
        }
        // The home colours over the field and the statistics window.
        rn.Step([&] { p.flow.SetHomeTeamColor(); });
    }
    rn.Step([&] {
        for (forms::FlexGrid* grid : {&side.batting, &side.pitching}) {
            SetWidths(*grid, 3, 11, kStatWidth);
            SetWidths(*grid, 13, 20, kStatWidth);
        }
        side.pitching.SetColWidth(kWideCol, static_cast<int>(kWideStatWidth));
        side.batting.SetColWidth(kWideCol, static_cast<int>(kBattingBatsWidth));
        side.batting.SetColWidth(0, static_cast<int>(kRowNumberWidth));
    });
    if (!side.home) {
        // A test that cannot be made (no second pitching row) counts as passed.
        if (rn.Test([&] { return !side.pitching.TextMatrix(2, kTeamCol).empty(); }))
            ++p.vars.TeamsLoadedCount;
    }
    forms::Label& loaded = side.home ? form.lbl_LoadedHome : form.lbl_LoadedVisitor;
    rn.Step([&] { loaded.Visible = true; });
    rn.Step([&] { loaded.Caption = side.pitching.TextMatrix(1, kTeamCol); });

    // The bench: every batting row below the lineup's nine. It is rebuilt, not added to, so a
    // second load before play does not keep the first team's bench.
    rn.Step([&] { side.bench.Clear(); });
    for (int r = kLineupRows + 1; r < side.batting.Rows; ++r) {
        rn.Step([&] {
            const std::string& code = side.batting.TextMatrix(r, kPosCol);
            if (!code.empty()) side.bench.AddItem(side.batting.TextMatrix(r, kNameCol) + "=" + code);
        });
    }
}

void TeamLoading::lbl_SetLineups_Click(LoadTeamsForm& form) {
    Program& p = m_program;
    // One connection serves the whole load, however it ends.
    struct CloseDatabase {
        std::optional<db::Database>& database;
        ~CloseDatabase() { database.reset(); }
    } closeDatabase{m_loadDatabase};

    // A saved-team table without a column the load reads would leave every row of it short: it is
    // named before anything changes, and the dialog stays. A database that cannot be read at all
    // stops the load below, as a team that is not there.
    basic::ResumeNext check;
    const auto missing =
        check.Value([&] { return MissingStoreColumn(LoadDatabase()); }, std::optional<db::MissingColumn>());
    if (missing) {
        SayMissing(*missing);
        return;
    }

    // New Game is refused once a game is under way, so a load over an earlier one comes before the
    // first pitch: the new game starts from a game's start, not with the lineups, starters and
    // pitcher's card the earlier teams left.
    if (m_storeFilled) p.flow.Discard_New();
    m_storeFilled = true;
    PlayerDataForm& s = Store(p);
    shell::Main& m = GameScreen(p);
    const Side visitor{false,
                       form.tb_VIS.Text,
                       s.MSHFlexGrid3,
                       s.MSHFlexGrid1,
                       s.grd_VisLogo,
                       s.tb_VisLogo,
                       s.tb_VisBackColor,
                       s.tb_VisForeColor,
                       m.Picture3,
                       s.Picture3,
                       m.lbl_VisitorTeam,
                       s.lb_Team1Roster,
                       kMissingVisitorData};
    const Side home{true,           form.tb_HOME.Text,  s.MSHFlexGrid4,     s.MSHFlexGrid2, s.grd_HomeLogo,
                    s.tb_HomeLogo,  s.tb_HomeBackColor, s.tb_HomeForeColor, m.Picture4,     s.Picture4,
                    m.lbl_HomeTeam, s.lb_Team2Roster,   kMissingHomeData};

    // Only the side being loaded is tested for players: an earlier load that stopped at the home
    // team must not stop this one at the visitors.
    if (!LoadTable(visitor, true)) return;
    LoadTable(visitor, false);
    if (!LoadTable(home, true)) return;
    LoadTable(home, false);
    // A team the game cannot play is named here, before anything else of the game changes, and the
    // dialog stays for another choice.
    for (const Side* side : {&visitor, &home}) {
        const std::string problem = TeamPlayProblem(side->name, LinesOf(side->batting, side->pitching));
        if (problem.empty()) continue;
        p.services.dialogs.MsgBox(problem + std::string(kChooseAnotherTeam), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Exclamation, platform::kApplicationTitle);
        return;
    }

    FinishSide(visitor, form);
    FinishSide(home, form);

    basic::ResumeNext rn;
    for (forms::ListBox* list : {&s.lb_VisPitchers, &s.lb_HomePitchers, &s.lb_Team1Roster, &s.lb_Team1Players,
                                 &s.lb_Team2Roster, &s.lb_Team2Players}) {
        rn.Step([&] { list->Enabled = true; });
    }
    rn.Step([&] { p.teams.Load_Home(); });
    rn.Step([&] { p.teams.Load_Visitor(); });
    // The dialog goes now; what follows touches the team store and the other windows only.
    rn.Step([&] { form.Unload(); });
    rn.Step([&] { FormatNumbers(); });
    rn.Step([&] { SetPitchersAverages(); });
    rn.Step([&] { p.teams.SetTeamColors(); });
    rn.Step([&] { s.Visible = true; });
}

void TeamLoading::FormatNumbers() {
    PlayerDataForm& s = Store(m_program);
    basic::ResumeNext rn;
    const auto format = [&](forms::FlexGrid& grid, const auto& columns) {
        for (int r = 1; r < grid.Rows; ++r) {
            for (const ColumnFormat& f : columns) {
                rn.Step([&] { FormatCell(grid, r, f.col, f.pattern); });
            }
        }
    };
    format(s.MSHFlexGrid4, kBattingFormats);
    format(s.MSHFlexGrid2, kPitchingFormats);
    format(s.MSHFlexGrid1, kPitchingFormats);
    format(s.MSHFlexGrid3, kBattingFormats);
}

void TeamLoading::SetPitchersAverages() {
    PlayerDataForm& s = Store(m_program);
    for (forms::FlexGrid* grid : {&s.MSHFlexGrid3, &s.MSHFlexGrid4}) teams::SetPitchersAverages(*grid);
}

}  // namespace teams
