// Load Game: its refusals, a saved game restored in a fresh program, the effects of the change
// handlers the restore sets off, and damaged files, which change nothing.
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <locale>
#include <map>

#include "flow/Tables.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/SavedGameFile.h"
#include "shell/CustMsgBox.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define KLV_LSAN 1
#endif

namespace savegame_test {
namespace {

// The fixture's game on this seed goes into extra innings.
constexpr std::uint64_t kExtraInningsSeed = 4;

// glibc keeps a copy of LOCPATH it never frees when a locale is loaded from there: not a leak of
// the game's, so the leak check passes over what the locale calls allocate.
struct LocaleLeaksIgnored {
#ifdef KLV_LSAN
    __lsan::ScopedDisabler disabler;
#endif
};

// Sets a locale whose decimal separator is a comma and returns its name: an installed one, else
// one compiled into `folder` when the system has the locale sources; "" when there is none.
std::string CommaLocale(const testing_support::TempFolder& folder) {
    const auto comma = [] { return std::localeconv()->decimal_point == std::string(","); };
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) && comma()) return name;
    }
    const std::string compiled = (folder.Path() / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 " + compiled + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(compiled)) return "";
    setenv("LOCPATH", folder.Path().c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") && comma()) return "de_DE.UTF-8";
    return "";
}

class LoadGameTest : public SaveGameFixture {
  protected:
    void SetUp() override {
        saved = Started();
        PlayTo(*saved, 5);
        file = saved->root / "gamedata" / "saved.klv";
        Save(*saved, file);
        ASSERT_TRUE(std::filesystem::exists(file));
        lines = FileLines(file);
        savedRecord = savegame::ReadSavedGame(file);
        game = Started();
        game->io.dialogs.ClearCalls();
    }
    Program& program() { return *game->program; }
    shell::Main& m() { return MainOf(*game); }
    teams::PlayerDataForm& rosters() { return program().forms.Get<teams::PlayerDataForm>(); }
    options::OptionsForm& options() { return program().forms.Get<options::OptionsForm>(); }

    // The saved file with line `line` of field `field` (its first by default) replaced.
    std::filesystem::path Changed(int field, const std::string& value, std::size_t line = 0) {
        return Changed({{field, line, value}});
    }
    struct Change {
        int field;
        std::size_t line;
        std::string value;
    };
    // The saved file (or `from`) with each line of `changes` replaced.
    std::filesystem::path Changed(const std::vector<Change>& changes) { return ChangedFrom(file, changes); }
    std::filesystem::path ChangedFrom(const std::filesystem::path& from, const std::vector<Change>& changes) {
        const savegame::SavedGameRecord record = savegame::ReadSavedGame(from);
        std::vector<std::string> changed = FileLines(from);
        for (const Change& c : changes) changed[LineOf(record, c.field) + c.line] = c.value;
        const std::filesystem::path path = NextPath();
        WriteFileLines(path, changed);
        return path;
    }
    // The saved file with whole fields replaced, their count fields with them.
    std::filesystem::path WithFields(const std::map<int, std::vector<std::string>>& fields) {
        savegame::SavedGameRecord record;
        for (int n = 1; n <= savegame::kFieldCount; ++n) {
            const auto replaced = fields.find(n);
            for (const std::string& line : replaced != fields.end() ? replaced->second : savedRecord.Lines(n))
                record.Add(n, line);
        }
        const std::filesystem::path path = NextPath();
        savegame::WriteSavedGame(path, record);
        return path;
    }
    std::size_t LineOf(int field) const { return LineOf(savedRecord, field); }
    static std::size_t LineOf(const savegame::SavedGameRecord& record, int field) {
        std::size_t line = 0;
        for (int f = 1; f < field; ++f) line += record.Lines(f).size();
        return line;
    }

    std::unique_ptr<HeadlessProgram> saved;
    std::unique_ptr<HeadlessProgram> game;
    testing_support::TempFolder locales;
    std::filesystem::path file;
    std::vector<std::string> lines;
    // The saved file as read, for where each field's lines begin.
    savegame::SavedGameRecord savedRecord;

  private:
    std::filesystem::path NextPath() {
        return saved->root / "gamedata" / ("changed_" + std::to_string(++m_files) + ".klv");
    }
    int m_files = 0;
};

TEST_F(LoadGameTest, RefusesWithoutABallparkOrWhileAGameIsOn) {
    // Without a ballpark the menu is not even shown; its command still refuses.
    HeadlessProgram bare;
    bare.program->Start();
    bare.io.dialogs.QueueOpenFile(file.string());
    AsUser(bare, [&] { bare.program->savegame.mnu_LoadGame_Click(); });
    ASSERT_TRUE(bare.io.dialogs.LastMessage().has_value());
    EXPECT_EQ(bare.io.dialogs.LastMessage()->text, "Please load a ballpark first.");
    EXPECT_EQ(bare.program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "0");

    struct Case {
        const char* what;
        std::function<void(HeadlessProgram&)> arrange;
        const char* text;
    };
    const Case cases[] = {
        {"a game under way", [](HeadlessProgram&) {},
         "You must EXIT the current game before loading a new game."},
        {"GAME OVER",
         [](HeadlessProgram& g) {
             g.program->forms.Get<Main_ctrls>().tb_GameInProgress.Text = "0";
             MainOf(g).lbl_GameOver.Visible = true;
         },
         "You must EXIT this game before loading a new game."},
    };
    for (const Case& c : cases) {
        auto playing = Started();
        PlayTo(*playing, 1);
        c.arrange(*playing);
        std::string title, text;
        playing->io.modal.OnceModal("CustMsgBox", [&](forms::Form& form) {
            title = form.Caption.get();
            text = static_cast<shell::CustMsgBox&>(form).Label1.Caption.get();
        });
        const std::string ticker = playing->program->vars.TickerText;
        Load(*playing, file);
        EXPECT_EQ(title, "EXIT required") << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(playing->program->vars.TickerText, ticker) << c.what;
    }
}

TEST_F(LoadGameTest, AfterNewGameTheListsHoldExactlyTheSavedItems) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kODowds;
    settings.home = "Saltmere Tides";
    ASSERT_EQ(testing_support::SetUpGame(*game, settings), "");
    Load(*game, file);
    ASSERT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
    const teams::PlayerDataForm& theirs = saved->program->forms.Get<teams::PlayerDataForm>();
    const auto items = [](const forms::ListBox& list) {
        std::vector<std::string> all;
        for (int i = 0; i < list.ListCount(); ++i) all.push_back(list.List(i));
        return all;
    };
    for (const auto& [mine, saved_] :
         {std::pair{&rosters().lb_Team1Players, &theirs.lb_Team1Players},
          std::pair{&rosters().lb_Team2Players, &theirs.lb_Team2Players},
          std::pair{&rosters().lb_Team1Roster, &theirs.lb_Team1Roster},
          std::pair{&rosters().lb_Team2Roster, &theirs.lb_Team2Roster},
          std::pair{&rosters().lb_VisPitchers, &theirs.lb_VisPitchers},
          std::pair{&rosters().lb_HomePitchers, &theirs.lb_HomePitchers},
          std::pair{&m().lb_NowBatting, static_cast<const forms::ListBox*>(&MainOf(*saved).lb_NowBatting)}})
        EXPECT_EQ(items(*mine), items(*saved_)) << mine->Name();
    EXPECT_EQ(rosters().MSHFlexGrid1.TextMatrix(1, 2), "Bramblewick Foxes");
    EXPECT_EQ(rosters().MSHFlexGrid2.TextMatrix(1, 2), "Quillan Herons");
}

TEST_F(LoadGameTest, ACancelledDialogOnlyOpensTheOptions) {
    const auto cancel = [&] {
        game->io.dialogs.QueueOpenFile(std::nullopt);
        AsUser(*game, [&] { m().mnu_LoadGame.DeliverClick(); });
    };
    EXPECT_FALSE(options().Check8.Enabled.get());
    cancel();
    EXPECT_TRUE(options().Check8.Enabled.get());
    const auto before = testing_support::DumpState(program());
    cancel();
    EXPECT_EQ(testing_support::DumpState(program()), before);
    EXPECT_FALSE(LastReport(*game).has_value());
}

TEST_F(LoadGameTest, RestoresTheGameWithTheDieWaiting) {
    Program& a = *saved->program;
    shell::Main& am = MainOf(*saved);
    Load(*game, file);
    ASSERT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;

    EXPECT_EQ(program().forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
    EXPECT_FALSE(m().lbl_Command3.Enabled.get());
    EXPECT_TRUE(m().img_RedDie[0].Visible.get());
    EXPECT_TRUE(program().savegame.PlateAppearanceWaits());
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &m().fra_RangeData[0], &m().fra_RangeData[1], &m().pbx_Controls, &m().Frame4,
             &m().lb_ResultsTicker, &m().Picture3, &m().Picture4, &m().Frame8, &m().Picture1})
        EXPECT_TRUE(panel->Visible.get()) << panel->Name();
    EXPECT_FALSE(m().lbl_billboard.Visible.get());
    EXPECT_EQ(m().Frame8.Left.Twips(), 0);
    EXPECT_EQ(m().Frame8.Top.Twips(), 0);
    EXPECT_EQ(m().Picture1.Left.Twips(), 11736);
    EXPECT_EQ(m().Picture1.Top.Twips(), 1620);
    EXPECT_TRUE(options().Check8.Ticked());
    EXPECT_TRUE(options().Check9.Ticked());
    EXPECT_TRUE(options().Check7.Enabled.get());

    // The scoreboard, the men on base, the batter and both cards.
    for (const auto& [mine, theirs] :
         {std::pair{&m().lbl_VisitorTeam, &am.lbl_VisitorTeam},
          std::pair{&m().lbl_HomeTeam, &am.lbl_HomeTeam},
          std::pair{&m().lbl_VisitorScore, &am.lbl_VisitorScore},
          std::pair{&m().lbl_HomeScore, &am.lbl_HomeScore}, std::pair{&m().lbl_VisHit, &am.lbl_VisHit},
          std::pair{&m().lbl_Batter, &am.lbl_Batter}, std::pair{&m().lbl_1Brunner, &am.lbl_1Brunner},
          std::pair{&m().lbl_Pitch, &am.lbl_Pitch},
          std::pair{&m().lbl_PitcherFatigue, &am.lbl_PitcherFatigue}})
        EXPECT_EQ(mine->Caption.get(), theirs->Caption.get()) << mine->Name();
    EXPECT_EQ(m().tb_OUTS.Text.get(), am.tb_OUTS.Text.get());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(m().Text1[i].Text.get(), am.Text1[i].Text.get()) << i;
    for (int card : {0, 1}) {
        const forms::FlexGrid& mine = m().MSFlexGrid1[card];
        const forms::FlexGrid& theirs = am.MSFlexGrid1[card];
        ASSERT_EQ(mine.Rows.get(), theirs.Rows.get());
        ASSERT_EQ(mine.Cols.get(), theirs.Cols.get());
        for (int r = 0; r < mine.Rows; ++r) {
            for (int c = 0; c < mine.Cols; ++c)
                EXPECT_EQ(mine.TextMatrix(r, c), theirs.TextMatrix(r, c)) << card << ": " << r << "," << c;
        }
    }
    EXPECT_EQ(program().vars.TeamAtBat, a.vars.TeamAtBat);
    EXPECT_EQ(testing_support::DumpState(program()).back().find("half 0,0,0") != std::string::npos, true);

    // The rosters read as after New Game; the names over the lists follow the scoreboard.
    EXPECT_EQ(rosters().lbl_VisitingTeam.Caption.get(), "*Bramblewick Foxes");
    EXPECT_EQ(rosters().lbl_HomeTeam.Caption.get(), "Quillan Herons");
    EXPECT_EQ(rosters().lbl_VisitorTeam2.Caption.get(), m().lbl_VisitorTeam.Caption.get());
    EXPECT_EQ(rosters().lbl_HomeTeam2.Caption.get(), m().lbl_HomeTeam.Caption.get());
    EXPECT_EQ(rosters().lbl_BallparkPathPart2.Caption.get(), "");
    EXPECT_GT(rosters().MSHFlexGrid3.Rows.get(), 9);
    EXPECT_GT(rosters().MSHFlexGrid2.Rows.get(), 1);

    // The play-by-play: the saved lines, each ended by CR LF.
    std::string ticker;
    const savegame::SavedGameRecord record = savegame::ReadSavedGame(file);
    for (const std::string& line : record.Lines(234)) ticker += basic::RTrim(line) + "\r\n";
    EXPECT_EQ(m().lb_ResultsTicker.Text.get(), ticker);
    EXPECT_EQ(m().lb_ResultsTicker.SelStart, static_cast<int>(ticker.size()));
}

// Saved again straight after the load, in a comma locale and another window, the game gives the
// same file but for what the load sets itself; then it plays on to its end.
TEST_F(LoadGameTest, SavedAgainAfterTheLoadTheFileIsTheSame) {
    std::string comma;
    {
        [[maybe_unused]] LocaleLeaksIgnored ignored;
        comma = CommaLocale(locales);
        if (!comma.empty()) std::locale::global(std::locale(comma));
    }
    struct RestoreLocale {
        ~RestoreLocale() {
            [[maybe_unused]] LocaleLeaksIgnored ignored;
            std::setlocale(LC_ALL, "C");
            std::locale::global(std::locale::classic());
            unsetenv("LOCPATH");
        }
    } restore;

    m().Width.SetTwips(m().Width.Twips() - 1500);
    m().Height.SetTwips(m().Height.Twips() - 900);
    AsUser(*game, [&] { m().Resize(); });
    Load(*game, file);
    ASSERT_FALSE(LastReport(*game).has_value()) << LastReport(*game)->description;
    const std::filesystem::path again = game->root / "gamedata" / "again.klv";
    Save(*game, again);
    const savegame::SavedGameRecord before = savegame::ReadSavedGame(file);
    const savegame::SavedGameRecord after = savegame::ReadSavedGame(again);
    for (int n = 1; n <= savegame::kFieldCount; ++n) {
        if (n == 166) {
            EXPECT_EQ(after.Value(n), "Default.jpg");
        } else if (n == 211 || n == 212) {
            EXPECT_EQ(after.Value(n), "0");
        } else if (n == 224 || n == 225) {
            EXPECT_EQ(after.Value(n), "1");
        } else if (n >= 187 && n <= 190) {
            EXPECT_NEAR(savegame::DoubleValue(after.Value(n)), savegame::DoubleValue(before.Value(n)), 2e-6)
                << n;
        } else if (n == 234 || n == 174) {
            continue;  // below
        } else {
            EXPECT_EQ(after.Lines(n), before.Lines(n)) << "field " << n;
        }
    }
    // The play-by-play as a reader sees it: the same lines, right-trimmed, blank ones dropped.
    const auto visible = [](const std::vector<std::string>& ticker) {
        std::vector<std::string> kept;
        for (const std::string& line : ticker) {
            if (!basic::RTrim(line).empty()) kept.push_back(basic::RTrim(line));
        }
        return kept;
    };
    EXPECT_EQ(visible(after.Lines(234)), visible(before.Lines(234)));
    if (comma.empty()) GTEST_LOG_(INFO) << "no comma locale to be had: checked in the C locale only";

    // The game plays on to a clean end.
    options().Check7.Value = forms::vbChecked;
    AsUser(*game, [&] { m().img_RedDie[0].DeliverClick(); });
    for (int tick = 0; tick < 400000 && !m().lbl_GameOver.Visible.get(); ++tick)
        game->io.clock.Advance(15.625);
    EXPECT_TRUE(m().lbl_GameOver.Visible.get());
    EXPECT_FALSE(LastReport(*game).has_value());
}

// What the change handlers that the restore sets off leave behind, field by field.
TEST_F(LoadGameTest, TheRestoresChangeHandlersLeaveTheirLastingEffects) {
    struct Case {
        int field;
        std::string value;
        std::function<void(Program&)> expect;
        // The fielding pitcher's own fatigue with it.
        bool pitchersFatigue = false;
    };
    // The fielding pitcher's fatigue as the file holds it, and its counter.
    const int fielding = savedRecord.Value(127) == "1" ? 177 : 175;
    const std::string fatigue = savedRecord.Value(fielding);
    const std::string counter = savedRecord.Value(176);
    const Case cases[] = {
        {179, "0" + fatigue,
         [=](Program& p) { EXPECT_EQ(MainOf(p).lbl_PitcherFatigue.Caption.get(), fatigue); }, true},
        {179, fatigue + "0",
         [=](Program& p) { EXPECT_EQ(MainOf(p).lbl_PitcherFatigue.Caption.get(), fatigue); }},
        {181, "777", [](Program& p) { EXPECT_EQ(p.forms.Get<Main_ctrls>().tb_HitNRun.Text.get(), "777"); }},
        {60, "2",
         [](Program& p) {
             EXPECT_EQ(MainOf(p).shp_out1.FillColor.get(), 255);
             EXPECT_EQ(MainOf(p).shp_out2.FillColor.get(), 255);
         }},
        // The inning's change handler counts the fatigue up; the saved counters stand.
        {176, counter,
         [=](Program& p) { EXPECT_EQ(p.forms.Get<Main_ctrls>().tb_VisFatigueCounter.Text.get(), counter); }},
        {230, "1", [](Program& p) { EXPECT_TRUE(p.vars.CrowdNoiseOn); }},
        {223, "1",
         [](Program& p) {
             EXPECT_TRUE(MainOf(p).img_BATTER.Visible.get());
             EXPECT_TRUE(MainOf(p).img_PITCHER.Visible.get());
         }},
        {224, "0", [](Program& p) { EXPECT_TRUE(p.forms.Get<options::OptionsForm>().Check8.Ticked()); }},
        {211, "0.7", [](Program& p) { EXPECT_EQ(MainOf(p).Frame8.Left.Twips(), 0); }},
        {166, "Park7.jpg",
         [](Program& p) {
             EXPECT_EQ(p.forms.Get<teams::PlayerDataForm>().lbl_BallparkPathPart2.Caption.get(), "");
         }},
    };
    for (const Case& c : cases) {
        auto fresh = Started();
        std::vector<Change> changes = {{c.field, 0, c.value}};
        if (c.pitchersFatigue) changes.push_back({fielding, 0, c.value});
        Load(*fresh, Changed(changes));
        ASSERT_FALSE(LastReport(*fresh).has_value()) << c.field << ": " << LastReport(*fresh)->description;
        SCOPED_TRACE("field " + std::to_string(c.field) + " = " + c.value);
        c.expect(*fresh->program);
    }
}

// A damaged or edited file is refused whole, naming the field, and changes nothing but the
// getting-started text: no game is under way and a good file loads after it.
TEST_F(LoadGameTest, ADamagedFileChangesNothing) {
    const auto cut = [&](int lastField) {
        const std::filesystem::path path =
            saved->root / "gamedata" / ("cut_" + std::to_string(lastField) + ".klv");
        WriteFileLines(path, std::vector<std::string>(
                                 lines.begin(), lines.begin() + static_cast<long>(LineOf(lastField + 1))));
        return path;
    };
    std::vector<std::string> extra = lines;
    extra.push_back("one line too many");
    const std::filesystem::path extraFile = saved->root / "gamedata" / "extra.klv";
    WriteFileLines(extraFile, extra);
    std::vector<std::string> shortTicker = lines;
    shortTicker.pop_back();
    const std::filesystem::path shortFile = saved->root / "gamedata" / "short.klv";
    WriteFileLines(shortFile, shortTicker);
    const std::filesystem::path empty = saved->root / "gamedata" / "empty.klv";
    WriteFileLines(empty, {});
    // Cut inside its last line, as a copy that stopped short leaves it.
    const std::filesystem::path cutShort = saved->root / "gamedata" / "cut_short.klv";
    {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        std::ofstream(cutShort, std::ios::binary) << bytes.substr(0, bytes.size() - 4);
    }
    // Saved again by an editor as UTF-8 text, which begins with its byte order mark.
    const std::filesystem::path marked = saved->root / "gamedata" / "utf8.klv";
    {
        std::string bytes = "\xEF\xBB\xBF";
        for (const std::string& line : lines) bytes += line + "\r\n";
        std::ofstream(marked, std::ios::binary) << bytes;
    }
    const auto runnerOn = [&]() -> int {
        for (int field : {13, 14, 15}) {
            if (savedRecord.Value(field) != ".") return field;
        }
        return 0;
    };
    const savegame::SavedGameRecord& r = savedRecord;
    const bool visitorsBat = r.Value(127) == "1";
    // One more runner owned by the pitcher, who is nobody of the team at bat.
    const std::filesystem::path ownedRunner = saved->root / "gamedata" / "owned_runner.klv";
    {
        std::vector<std::string> changed = lines;
        changed[LineOf(143)] = std::to_string(r.Lines(144).size() + 1);
        changed.insert(changed.begin() + static_cast<long>(LineOf(144)), "Nobody Atall=" + r.Value(3));
        WriteFileLines(ownedRunner, changed);
    }

    // What the file says of the game, to write files that disagree with themselves.
    const auto number = [](const std::string& text) { return text.empty() ? 0 : std::stoi(text); };
    const auto name = [](const std::string& entry) { return lineups::NamePart(entry); };
    // The line of field 173 of the line score's cell in `row` (1 the visitors, 2 the home team).
    const auto cell = [](int row, int col) { return static_cast<std::size_t>(row * 24 + col); };
    const int batting = visitorsBat ? 145 : 146;
    const std::string pitcher = r.Value(3);
    const std::string otherPitcher = name(r.Lines(visitorsBat ? 162 : 160).front());
    const std::string benchPlayer = name(r.Lines(visitorsBat ? 148 : 150).front());
    // A player of the nine at bat who is neither the batter nor on base.
    std::string idle;
    for (const std::string& entry : r.Lines(batting)) {
        const std::string player = name(entry);
        if (player != r.Value(12) && player != r.Value(13) && player != r.Value(14) && player != r.Value(15))
            idle = player;
    }
    const std::string green = std::to_string(flow::kBaseOccupied);
    // `player` on first base: the label, the runner queue's last place and the base light.
    const auto onFirst = [&](const std::string& player) {
        return std::vector<Change>{{13, 0, player}, {39, 3, player}, {40, 0, green}};
    };
    // The home lineup's catcher moved to the one place of the nine nobody holds, DH or Pi.
    std::vector<Change> noCatcher;
    {
        const std::vector<std::string>& nine = r.Lines(146);
        bool designatedHitter = false;
        for (const std::string& entry : nine) designatedHitter |= lineups::PositionCode(entry) == "DH";
        for (std::size_t i = 0; i < nine.size(); ++i) {
            if (lineups::PositionCode(nine[i]) == "C")
                noCatcher.push_back({146, i, lineups::Entry(name(nine[i]), designatedHitter ? "Pi" : "DH")});
        }
    }
    // The statistics grids of the two teams swapped.
    const std::filesystem::path swappedGrids =
        WithFields({{168, r.Lines(171)}, {169, r.Lines(172)}, {171, r.Lines(168)}, {172, r.Lines(169)}});
    // One more runner owned by the pitcher: a player at bat who is not on base.
    const std::filesystem::path idleOwned = WithFields([&] {
        std::vector<std::string> owned = r.Lines(144);
        owned.push_back(lineups::Entry(idle, pitcher));
        return std::map<int, std::vector<std::string>>{{143, {std::to_string(owned.size())}}, {144, owned}};
    }());
    int runners = 0;
    for (int field : {13, 14, 15}) runners += r.Value(field) != "." ? 1 : 0;
    const std::string ownedNamed =
        static_cast<int>(r.Lines(144).size()) + 1 > runners ? "field 143 " : "field 144 ";
    // The same game in the top of the tenth and in the bottom of it: an extra inning begins tied,
    // and the home team's half ends with its first lead.
    auto late = Started();
    const auto extraInning = [](const shell::Main& m) { return basic::Val(m.tb_INN.Text) >= 10; };
    ASSERT_TRUE(PlayUntil(*late, extraInning, kExtraInningsSeed));
    const std::filesystem::path topOfTenth = late->root / "gamedata" / "top_of_tenth.klv";
    Save(*late, topOfTenth);
    ASSERT_TRUE(PlayUntil(
        *late, [](const shell::Main& m) { return m.tb_INN_status.Text.get() == "B"; }, kExtraInningsSeed));
    const std::filesystem::path bottomOfTenth = late->root / "gamedata" / "bottom_of_tenth.klv";
    Save(*late, bottomOfTenth);
    const savegame::SavedGameRecord top = savegame::ReadSavedGame(topOfTenth);
    const savegame::SavedGameRecord bottom = savegame::ReadSavedGame(bottomOfTenth);
    ASSERT_EQ(top.Value(52), "10");
    ASSERT_EQ(bottom.Value(52), "10");
    // The home team's runs one more on the scoreboard and in the line score, in inning `col`.
    const auto homeRunMore = [&](const savegame::SavedGameRecord& record, int col, int more) {
        const auto one = [&](const std::string& text) { return std::to_string(number(text) + more); };
        return std::vector<Change>{{54, 0, one(record.Value(54))},
                                   {173, cell(2, 21), one(record.Lines(173)[cell(2, 21)])},
                                   {173, cell(2, col), one(record.Lines(173)[cell(2, col)])}};
    };
    const int homeBehind = number(bottom.Value(53)) - number(bottom.Value(54));

    struct Case {
        const char* what;
        std::filesystem::path path;
        int number;
        std::string named;
    };
    const Case cases[] = {
        {"an empty file", empty, basic::kErrInputPastEnd, "field 1 "},
        {"ending at field 1", cut(1), basic::kErrInputPastEnd, "field 2 "},
        {"ending at field 190", cut(190), basic::kErrInputPastEnd, "field 191 "},
        {"ending at field 233", cut(233), basic::kErrInputPastEnd, "field 234 "},
        {"a ticker line short", shortFile, basic::kErrInputPastEnd, "field 234 "},
        {"cut inside its last line", cutShort, basic::kErrInputPastEnd, "field 234 "},
        {"a ticker line extra", extraFile, basic::kErrInvalidCall, "after its last field"},
        {"saved again as UTF-8 text", marked, basic::kErrInvalidCall, "begins with a UTF-8 byte order mark"},
        {"not a number in field 19", Changed(19, "x"), basic::kErrTypeMismatch, "field 19 "},
        {"not a number in field 223", Changed(223, "x"), basic::kErrTypeMismatch, "field 223 "},
        {"a count of 2000000000", Changed(147, "2000000000"), basic::kErrInvalidProperty, "field 147 "},
        {"an unknown team", Changed(2, "Nowhere Nine"), basic::kErrInvalidCall, "\"Nowhere Nine\""},
        {"the at-bat mark on a team", Changed(1, "*Bramblewick Foxes"), basic::kErrInvalidCall, "field 1 "},
        {"a file that is not there", saved->root / "gamedata" / "none.klv", basic::kErrFileNotFound,
         "none.klv"},
        // A play call the restore would overflow on.
        {"a play call of 1e30", Changed(181, "1e30"), basic::kErrInvalidProperty, "field 181 (play call)"},
        {"a play call of 99999999999", Changed(181, "99999999999"), basic::kErrInvalidProperty, "field 181 "},
        {"a play call of -1e30", Changed(181, "-1e30"), basic::kErrInvalidProperty, "field 181 "},
        {"a play call the bases refuse", Changed(181, runnerOn() == 0 ? "555" : "777"),
         basic::kErrInvalidProperty, "field 181 "},
        // Values that would leave a game that never ends, or shows what cannot be.
        {"team at bat 0", Changed(127, "0"), basic::kErrInvalidProperty, "field 127 (team at bat)"},
        {"team at bat -1", Changed(127, "-1"), basic::kErrInvalidProperty, "field 127 "},
        {"team at bat 5", Changed(127, "5"), basic::kErrInvalidProperty, "field 127 "},
        {"the other team at bat", Changed(127, visitorsBat ? "2" : "1"), basic::kErrInvalidProperty,
         "field "},
        {"an innings count of 1e30", Changed(176, "1e30"), basic::kErrInvalidProperty, "field 176 "},
        {"an innings count beyond the innings played", Changed(178, "40"), basic::kErrInvalidProperty,
         "field 178 "},
        {"a fatigue of 0.5 shown as 5", Changed(179, "5"), basic::kErrInvalidProperty, "field 179 "},
        {"inning 0", Changed(52, "0"), basic::kErrInvalidProperty, "field 52 (inning)"},
        {"runs below 0", Changed(53, "-1"), basic::kErrInvalidProperty, "field 53 "},
        {"hits of 1.5", Changed(57, "1.5"), basic::kErrInvalidProperty, "field 57 "},
        {"errors of 1e30", Changed(58, "1e30"), basic::kErrInvalidProperty, "field 58 "},
        {"outs of 7", Changed(60, "7"), basic::kErrInvalidProperty, "field 60 (outs)"},
        {"total outs of another inning", Changed(55, "30"), basic::kErrInvalidProperty, "field 55 "},
        {"a game not under way", Changed(22, "0"), basic::kErrInvalidProperty, "field 22 "},
        {"a misplayed grounder still under way", Changed(19, "1"), basic::kErrInvalidProperty, "field 19 "},
        {"a card colour that tells no roll", Changed(36, "452"), basic::kErrInvalidProperty, "field 36 "},
        // Players the reloaded teams do not hold.
        {"a lineup entry of no player", Changed(145, "Nobody Atall=SS", 3), basic::kErrInvalidProperty,
         "field 145 "},
        {"a lineup entry without \"=\"", Changed(146, basic::Split(r.Lines(146)[2], "=").front(), 2),
         basic::kErrInvalidProperty, "field 146 "},
        {"a position twice in a lineup", Changed(145, basic::Split(r.Lines(145)[0], "=").front() + "=C", 0),
         basic::kErrInvalidProperty, "field 145 "},
        // Positions the defense cannot place: it reads the text after the last "=".
        {"a lineup position of no fielder",
         Changed(146, basic::Split(r.Lines(146)[3], "=").front() + "=S\xffS", 3), basic::kErrInvalidProperty,
         "field 146 "},
        {"a lineup entry with two positions", Changed(146, r.Lines(146)[8] + "=2B", 8),
         basic::kErrInvalidProperty, "field 146 "},
        {"a bench entry of no player", Changed(148, "Nobody Atall=1B"), basic::kErrInvalidProperty,
         "field 148 "},
        {"a staff entry of no pitcher", Changed(160, "Nobody Atall=P"), basic::kErrInvalidProperty,
         "field 160 "},
        {"a home pitcher of no team", Changed(155, "Nobody Atall"), basic::kErrInvalidProperty, "field 155 "},
        {"a visiting pitcher of the home team", Changed(156, r.Value(155)), basic::kErrInvalidProperty,
         "field 156 "},
        {"a runner of no team", Changed(13, "Nobody Atall"), basic::kErrInvalidProperty, "field 13 "},
        {"a batter of no team", Changed(12, "../../KLVBB"), basic::kErrInvalidProperty, "field 12 "},
        {"a pitcher-owned runner of no team", ownedRunner, basic::kErrInvalidProperty, "field 144 "},
        {"another stored team at home", Changed(2, "Saltmere Tides"), basic::kErrInvalidProperty,
         "Saltmere Tides"},
        // Files that disagree with themselves. The line score is the player's to correct in the
        // statistics window, so it holds the scoreboard to nothing; what he cannot type there is
        // refused.
        {"a line score count too large for the game to add to", Changed(173, "1e400", cell(1, 2)),
         basic::kErrInvalidProperty, "field 173 "},
        {"a statistics count too large for the game to add to",
         Changed(169, "1e16", savegame::kStatsGridColumns + stats::kAtBatsCol), basic::kErrInvalidProperty,
         "field 169 "},
        // An inning, half and score a game under way cannot have.
        // Of a late inning with its total outs and a tied score, the pitchers' fatigue counters tell:
        // each counts the innings since its pitcher came in.
        {"inning 30 with its total outs",
         Changed(
             {{52, 0, "30"}, {55, 0, std::to_string(6 * 29 + (visitorsBat ? 0 : 3))}, {54, 0, r.Value(53)}}),
         basic::kErrInvalidProperty, "field 176 "},
        {"inning 32767 with its total outs",
         Changed({{52, 0, "32767"},
                  {55, 0, std::to_string(6 * 32766 + (visitorsBat ? 0 : 3))},
                  {54, 0, r.Value(53)}}),
         basic::kErrInvalidProperty, "field 176 "},
        {"a home lead in the bottom of the tenth",
         ChangedFrom(bottomOfTenth, homeRunMore(bottom, 10, homeBehind + 1)), basic::kErrInvalidProperty,
         "field 54 "},
        {"an extra inning begun with the home team ahead", ChangedFrom(topOfTenth, homeRunMore(top, 9, 1)),
         basic::kErrInvalidProperty, "field 54 "},
        // The statistics grids of the other team.
        {"the statistics grids swapped", swappedGrids, basic::kErrInvalidProperty, "field 169 "},
        // Nines no one could field.
        {"a player twice in a lineup",
         Changed(145, lineups::Entry(name(r.Lines(145)[0]), lineups::PositionCode(r.Lines(145)[1])), 1),
         basic::kErrInvalidProperty, "field 145 "},
        {"a lineup without a catcher", Changed(noCatcher), basic::kErrInvalidProperty, "field 146 "},
        // The defense against the fielding side's lineup and its pitcher.
        {"the pitcher also in left field", Changed(9, pitcher), basic::kErrInvalidProperty, "field 9 "},
        {"two fielders in each other's places", Changed({{5, 0, r.Value(6)}, {6, 0, r.Value(5)}}),
         basic::kErrInvalidProperty, "field 5 "},
        {"another pitcher on the mound", Changed(3, otherPitcher), basic::kErrInvalidProperty, "field 3 "},
        {"another pitcher in the game", Changed(visitorsBat ? 155 : 156, otherPitcher),
         basic::kErrInvalidProperty, visitorsBat ? "field 155 " : "field 156 "},
        {"another pitcher's card", Changed(46, otherPitcher), basic::kErrInvalidProperty, "field 46 "},
        {"another batter's card", Changed(45, idle), basic::kErrInvalidProperty, "field 45 "},
        // The men on base.
        {"the same runner on two bases",
         Changed(
             {{13, 0, idle}, {39, 3, idle}, {40, 0, green}, {14, 0, idle}, {39, 2, idle}, {41, 0, green}}),
         basic::kErrInvalidProperty, "field 14 "},
        {"the batter also on first", Changed(onFirst(r.Value(12))), basic::kErrInvalidProperty, "field 13 "},
        {"a bench player at bat", Changed(12, benchPlayer), basic::kErrInvalidProperty, "field 12 "},
        {"a bench player on base", Changed(onFirst(benchPlayer)), basic::kErrInvalidProperty, "field 13 "},
        {"a batting order that is not the lineup at bat",
         Changed(142, r.Lines(visitorsBat ? 148 : 150).front()), basic::kErrInvalidProperty, "field 142 "},
        {"a pitcher-owned runner not on base", idleOwned, basic::kErrInvalidProperty, ownedNamed},
        {"a fatigue shown that is not the pitcher's", Changed(179, "0.123"), basic::kErrInvalidProperty,
         "field 179 "},
    };
    for (const Case& c : cases) {
        auto fresh = Started();
        MainOf(*fresh).lbl_billboard.Visible = false;
        const auto before = testing_support::DumpState(*fresh->program);
        fresh->program->savegame.LoadSavedGame(c.path.string());
        const auto report = LastReport(*fresh);
        ASSERT_TRUE(report.has_value()) << c.what;
        EXPECT_EQ(report->code, "001F-169") << c.what;
        EXPECT_EQ(report->number, c.number) << c.what << ": " << report->description;
        EXPECT_NE(report->description.find(c.named), std::string::npos)
            << c.what << ": " << report->description;
        EXPECT_EQ(testing_support::DumpState(*fresh->program), before) << c.what;
        EXPECT_EQ(fresh->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "0") << c.what;
        // Load Game can be tried again.
        Load(*fresh, file);
        EXPECT_EQ(fresh->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1") << c.what;
    }

    // A logo that cannot be had leaves its picture as it was, and the game loads.
    struct Skip {
        const char* what;
        int field;
        std::string value;
        std::function<void(Program&, const std::string& logoBefore, bool photosBefore)> expect;
    };
    const Skip skips[] = {
        {"a logo outside the logos folder", 195, "\\logos\\..\\NoPhoto.jpg",
         [](Program& p, const std::string& logoBefore, bool) {
             EXPECT_EQ(p.forms.Get<stats::StatsForm>().Picture3.Picture.get(), logoBefore);
         }},
        {"a logo name with a path", 217, "..\\..\\etc\\passwd",
         [](Program& p, const std::string&, bool) {
             EXPECT_EQ(p.forms.Get<teams::PlayerDataForm>().tb_VisLogo.Text.get().find(".."),
                       std::string::npos);
         }},
    };
    for (const Skip& s : skips) {
        auto fresh = Started();
        const std::string logoBefore = fresh->program->forms.Get<stats::StatsForm>().Picture3.Picture.get();
        const bool photosBefore = fresh->program->forms.Get<options::OptionsForm>().Check6.Ticked();
        std::vector<std::string> changed = lines;
        changed[LineOf(s.field)] = s.value;
        const std::filesystem::path path = saved->root / "gamedata" / "skip.klv";
        WriteFileLines(path, changed);
        Load(*fresh, path);
        EXPECT_FALSE(LastReport(*fresh).has_value()) << s.what << ": " << LastReport(*fresh)->description;
        EXPECT_EQ(fresh->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1") << s.what;
        SCOPED_TRACE(s.what);
        s.expect(*fresh->program, logoBefore, photosBefore);
    }
}

// Numbers written with a decimal comma, or a whole number with a decimal part of nothing: the
// reader takes them, so they go into their boxes as the reader took them, for the game reads the
// boxes as numbers later (a hit, a run or an out adds to them).
TEST_F(LoadGameTest, NumbersWrittenWithADecimalCommaLoadAsTheReaderTookThem) {
    ASSERT_FALSE(savedRecord.Lines(138).empty());
    const std::string mark = savedRecord.Lines(138).front();
    const std::string hits = savedRecord.Value(56);
    const std::size_t runsCell = stats::kVisitorRow * stats::kLineCols + stats::kRunsCol;
    const std::string runs = savedRecord.Lines(173)[runsCell];
    const struct {
        const char* what;
        Change change;
        std::function<std::string(Program&)> box;
        std::string expected;
    } cases[] = {
        {"an innings mark",
         {138, 0, basic::Replace(mark, ".", ",")},
         [](Program& p) { return MainOf(p).lb_IP_Home.List(0); },
         mark},
        {"the visitors' hits with a decimal part of nothing",
         {56, 0, hits + ",0"},
         [](Program& p) { return MainOf(p).lbl_VisHit.Caption.get(); },
         hits},
        // A line score cell is the player's to type into: it keeps its text, which counts as the
        // number it starts with.
        {"a line score total",
         {173, runsCell, runs + ",0"},
         [=](Program& p) {
             return p.forms.Get<stats::StatsForm>().grd_BoxScore.TextMatrix(stats::kVisitorRow,
                                                                            stats::kRunsCol);
         },
         runs + ",0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = Started();
        fresh->program->savegame.LoadSavedGame(Changed({c.change}).string());
        ASSERT_FALSE(LastReport(*fresh).has_value()) << LastReport(*fresh)->description;
        EXPECT_EQ(c.box(*fresh->program), c.expected);
    }
}

// A step of the restore that fails all the same, late in the load, after both teams' grids were
// filled: the game goes back to how it stood before Load Game, here two other teams loaded with
// New Game, and says so; Load Game works as before.
TEST_F(LoadGameTest, ARestoreThatFailsPutsTheGameBackAsItWas) {
    testing_support::WholeGameSettings settings;
    settings.visitor = testing_support::kODowds;
    settings.home = "Saltmere Tides";
    ASSERT_EQ(testing_support::SetUpGame(*game, settings), "");
    bool broke = false;
    options().tb_HomeBackColor.Change.Rebind([&] {
        if (broke) return;
        broke = true;
        throw basic::Error(basic::kErrOutOfMemory);
    });
    m().lbl_billboard.Visible = false;
    const auto before = testing_support::DumpState(program());
    program().savegame.LoadSavedGame(file.string());
    ASSERT_TRUE(broke);

    const auto report = LastReport(*game);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->code, "001F-169");
    EXPECT_EQ(report->number, basic::kErrOutOfMemory);
    EXPECT_NE(report->description.find("as it was before Load Game"), std::string::npos)
        << report->description;
    EXPECT_EQ(testing_support::DumpState(program()), before);
    EXPECT_EQ(program().forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "0");
    EXPECT_EQ(rosters().MSHFlexGrid1.TextMatrix(1, 2), testing_support::kODowds);

    // Load Game works as before: the same file loads.
    Load(*game, file);
    EXPECT_EQ(program().forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "1");
    EXPECT_TRUE(program().savegame.PlateAppearanceWaits());
    EXPECT_EQ(rosters().MSHFlexGrid1.TextMatrix(1, 2), "Bramblewick Foxes");
}

}  // namespace
}  // namespace savegame_test
