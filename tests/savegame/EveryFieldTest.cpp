// Every field of a file the game wrote, in turn, written as the game could not have written it: a
// neighbour's value, another team's name, the edges of its range. Load Game refuses each such file
// naming the edited field (or one its hold ties it to) and changing nothing, or the game it loads
// plays to GAME OVER and stores the rows the unedited file's game stores (a field held only within
// bounds, to GAME OVER without an error box). Only the fields the table of holds calls free, and the
// statistics window's cells, which the player may have typed anything into, are left out.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <regex>

#include "lineups/PlayerEntry.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"
#include "platform/db/Database.h"
#include "savegame/GameSnapshot.h"
#include "savegame/SaveGameFixture.h"
#include "savegame/SavedGameFile.h"
#include "savegame/Tables.h"
#include "stats/EditedCells.h"
#include "stats/Tables.h"
#include "strategy/Tables.h"
#include "support/RosterChanges.h"

namespace savegame_test {
namespace {

using savegame::SavedGameRecord;

// The fixture's game on this seed has both pitching staffs changed by the fifth inning and men on
// base when it is saved; the loaded games play on with the second seed.
constexpr std::uint64_t kGameSeed = 21;
constexpr std::uint64_t kPlaySeed = 5;
const std::string kThirdTeam = "Saltmere Tides";

// One line of the file replaced, or several: a file the game could not have written.
struct Edit {
    std::string what;
    std::vector<std::pair<std::size_t, std::string>> lines;  // line of the file, its new value
};

class EveryField : public SaveGameFixture {
  protected:
    static void SetUpTestSuite() {
        s_saved = Started().release();
        HeadlessProgram& game = *s_saved;
        // A pitching change for the side in the field, once in each half inning of the third.
        const auto change = [&] { ChangePitcher(game); };
        const auto inning = [](double n, const char* half) {
            return [n, half](const shell::Main& m) {
                return basic::Val(m.tb_INN.Text) >= n && m.tb_INN_status.Text.get() == half;
            };
        };
        ASSERT_TRUE(PlayUntil(game, inning(3, "T"), kGameSeed, change));
        ASSERT_TRUE(PlayUntil(game, inning(3, "B"), kGameSeed, change));
        ASSERT_TRUE(PlayUntil(
            game,
            [](const shell::Main& m) {
                return basic::Val(m.tb_INN.Text) >= 5 && m.tb_INN_status.Text.get() == "B" &&
                       m.lbl_1Brunner.Caption.get() != ".";
            },
            kGameSeed));
        s_file = new std::filesystem::path(game.root / "gamedata" / "fixture.klv");
        Save(game, *s_file);
        ASSERT_TRUE(std::filesystem::exists(*s_file)) << LastText(game);
        s_record = new SavedGameRecord(savegame::ReadSavedGame(*s_file));
        s_lines = new std::vector<std::string>(FileLines(*s_file));
        // The unedited file's game, as each edited one is measured against it.
        auto reference = Started();
        reference->program->savegame.LoadSavedGame(s_file->string());
        ASSERT_FALSE(LastReport(*reference).has_value()) << LastReport(*reference)->description;
        s_state = new std::vector<std::string>(StateAfterLoad(*reference));
        s_rows = new std::vector<std::string>(PlayedOn(*reference, kPlaySeed));
        ASSERT_GT(s_rows->size(), 20u);
    }
    static void TearDownTestSuite() {
        delete s_saved;
        delete s_file;
        delete s_record;
        delete s_lines;
        delete s_state;
        delete s_rows;
    }

    // A right click on the pitcher, a reliever of the fielding side's staff dragged onto "P", and
    // the rosters window closed with "X".
    static void ChangePitcher(HeadlessProgram& game) {
        std::string reliever;
        ASSERT_EQ(testing_support::Relieve(game, reliever), "");
    }

    // What a loaded game holds: the file Save Game writes of it, then every control of the windows
    // a saved game restores, and the variables.
    static std::vector<std::string> StateAfterLoad(HeadlessProgram& game) {
        // The windows a saved game restores and the variables; each program has a folder of its own,
        // whose path the pictures' names lose. The windows are taken in name order, whichever was
        // loaded first.
        const auto dump = [&] {
            std::vector<std::string> lines;
            for (std::string line : testing_support::DumpState(*game.program)) {
                const std::string window = line.substr(0, line.find_first_of(". "));
                if (window != "Main" && window != "Main_ctrls" && window != "PlayerDataForm" &&
                    window != "StatsForm" && window != "OptionsForm" && window != "vars")
                    continue;
                lines.push_back(basic::Replace(line, game.root.string(), ""));
            }
            std::sort(lines.begin(), lines.end());
            return lines;
        };
        const std::filesystem::path again = game.root / "gamedata" / "again.klv";
        Save(game, again);
        if (!std::filesystem::exists(again)) return {"not saved: " + LastText(game)};
        std::vector<std::string> state = FileLines(again);
        std::filesystem::remove(again);
        const std::vector<std::string> windows = dump();
        state.insert(state.end(), windows.begin(), windows.end());
        return state;
    }

    static std::size_t FirstLine(int field) {
        std::size_t line = 0;
        for (int f = 1; f < field; ++f) line += s_record->Lines(f).size();
        return line;
    }

    static inline HeadlessProgram* s_saved = nullptr;
    static inline std::filesystem::path* s_file = nullptr;
    static inline SavedGameRecord* s_record = nullptr;
    static inline std::vector<std::string>* s_lines = nullptr;
    static inline std::vector<std::string>* s_state = nullptr;
    static inline std::vector<std::string>* s_rows = nullptr;
};

// Values the game could not have written in line `at` of field `field`: the lines beside it (and
// in a grid the cells above and below), the other teams' names, one more and one less than a
// number, and the edges of the field's range.
std::vector<std::string> Unwritten(int field, std::size_t at, std::size_t first,
                                   const std::vector<std::string>& lines, const SavedGameRecord& record) {
    std::vector<std::string> values;
    if (at > 0) values.push_back(lines[at - 1]);
    if (at + 1 < lines.size()) values.push_back(lines[at + 1]);
    const std::size_t columns = field == 173 ? stats::kLineCols : savegame::kStatsGridColumns;
    if (field == 169 || field == 172 || field == 173) {
        if (at >= first + columns) values.push_back(lines[at - columns]);
        if (at + columns < first + record.Lines(field).size()) values.push_back(lines[at + columns]);
    }
    const std::string& value = lines[at];
    for (const std::string& team : {record.Value(1), record.Value(2)}) values.push_back(team);
    if (value == record.Value(1) || value == record.Value(2)) values.push_back(kThirdTeam);
    if (basic::IsNumeric(value)) {
        const double n = basic::CDbl(value);
        values.push_back(basic::CStr(n + 1));
        values.push_back(basic::CStr(n - 1));
    }
    const savegame::FieldSpec& spec = savegame::FieldSpecOf(field);
    switch (spec.range.kind) {
        case savegame::ValueRange::Kind::Whole:
        case savegame::ValueRange::Kind::Number:
            for (double edge : {spec.range.low, spec.range.high, spec.range.low - 1, spec.range.high + 1})
                values.push_back(basic::CStr(edge));
            break;
        case savegame::ValueRange::Kind::Colour:
            for (const char* edge : {"0", "16777215", "16777216", "-1"}) values.push_back(edge);
            break;
        case savegame::ValueRange::Kind::Choice:
            for (const std::string& choice : basic::Split(std::string(spec.range.choices), "|"))
                values.push_back(choice);
            values.push_back("");
            break;
        case savegame::ValueRange::Kind::Any:
            values.push_back("");
            break;
    }
    if (spec.form == savegame::ValueForm::Boolean) {
        values.push_back("True");
        values.push_back("False");
    }
    // What the game may hold there all the same: a count of the statistics blank or 0, a call the
    // bases allow, which a manager may make, and a fatigue counter of any inning the pitcher's entry
    // mark may stand for (the game's watch a tick behind the play).
    const auto mayHold = [&](const std::string& v) {
        // A field held by its range alone (the outs, a team colour) may hold any value of it: the
        // game writes each.
        if (savegame::HoldOf(field).check == savegame::Check::Range && savegame::InRange(spec.range, v))
            return true;
        if (field == 176 || field == 178) {
            const double mark = basic::Val(record.Value(field == 176 ? 140 : 138));
            const double inning = basic::Val(record.Value(52));
            for (double entered = std::ceil(mark - 0.05); entered <= std::floor(mark + 0.05) + 2; ++entered) {
                if (v == basic::CStr(inning - entered + 1)) return true;
            }
            return false;
        }
        if (field == 181) {
            const int bases = (record.Value(13) != "." ? strategy::kOnFirst : 0) |
                              (record.Value(14) != "." ? strategy::kOnSecond : 0) |
                              (record.Value(15) != "." ? strategy::kOnThird : 0);
            for (const strategy::ArmedCall& call : strategy::kArmedCalls) {
                if (v == call.code.text && strategy::BasesAllow(call.call, bases)) return true;
            }
        }
        return false;
    };
    std::vector<std::string> unwritten;
    for (const std::string& v : values) {
        if (v != value && !mayHold(v) && std::find(unwritten.begin(), unwritten.end(), v) == unwritten.end())
            unwritten.push_back(v);
    }
    return unwritten;
}

// The lines of a field the test edits: every line, but of a data card, which the load puts together
// again from its player's row, a box of each kind (the name, the team, the position, a count, an
// average and the hand), and of a statistics grid and the line score the cells the statistics
// window never lets the player edit: the heading row and column 0 (of a team grid its first and last
// rows).
std::vector<std::size_t> EditedLines(int field, const SavedGameRecord& record) {
    if (field == 45) return {0, 1, 2, 4, 11, 18};
    if (field == 46) return {0, 1, 2, 4, 8, 16};
    const std::size_t count = record.Lines(field).size();
    const bool grid = field == 169 || field == 172;
    const std::size_t columns = grid ? savegame::kStatsGridColumns : stats::kLineCols;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < count; ++i) {
        if (grid || field == 173) {
            const std::size_t row = i / columns;
            const int col = static_cast<int>(i % columns);
            if (stats::EditableCell(static_cast<int>(row), col)) continue;
            if (grid && row > 1 && row + 1 < count / columns) continue;
        }
        at.push_back(i);
    }
    return at;
}

// The field a line of the unedited file belongs to.
int FieldOfLine(std::size_t line, const SavedGameRecord& record) {
    for (int field = 1; field <= savegame::kFieldCount; ++field) {
        const std::size_t lines = record.Lines(field).size();
        if (line < lines) return field;
        line -= lines;
    }
    return 0;
}

// Whether a refusal names a field the edit changed, or one whose hold ties it to such a field: a
// field the same check holds, which the check may name when the two disagree, or any field after a
// count, whose run the count moves them along.
bool NamesAnEditedField(const std::string& refusal, const Edit& edit, const SavedGameRecord& record) {
    static const std::regex kField("field ([0-9]+)");
    for (auto named = std::sregex_iterator(refusal.begin(), refusal.end(), kField);
         named != std::sregex_iterator(); ++named) {
        const int field = std::stoi((*named)[1].str());
        if (field < 1 || field > savegame::kFieldCount) continue;
        for (const auto& [line, value] : edit.lines) {
            const int edited = FieldOfLine(line, record);
            const savegame::Check check = savegame::HoldOf(edited).check;
            const savegame::ValueForm form = savegame::FieldSpecOf(edited).form;
            const bool count = form == savegame::ValueForm::Count || form == savegame::ValueForm::RowCount;
            if (field == edited || (count && field > edited) ||
                (check != savegame::Check::None && check != savegame::Check::Range &&
                 check == savegame::HoldOf(field).check))
                return true;
        }
    }
    return false;
}

// Whether an edit changed only fields held within bounds.
bool Bounded(const Edit& edit, const SavedGameRecord& record) {
    for (const auto& [line, value] : edit.lines) {
        if (savegame::HoldOf(FieldOfLine(line, record)).hold != savegame::Hold::Bounded) return false;
    }
    return true;
}

TEST_F(EveryField, IsRefusedNamingAFieldOrPlaysAsTheGameWroteIt) {
    const SavedGameRecord& r = *s_record;
    const std::vector<std::string>& lines = *s_lines;
    std::vector<Edit> edits;
    for (int field = 1; field <= savegame::kFieldCount; ++field) {
        if (savegame::HoldOf(field).hold == savegame::Hold::Free) continue;
        const std::size_t first = FirstLine(field);
        for (const std::size_t at : EditedLines(field, r)) {
            for (const std::string& value : Unwritten(field, first + at, first, lines, r)) {
                edits.push_back({"field " + std::to_string(field) + " line " + std::to_string(at + 1) +
                                     " = \"" + value + "\"",
                                 {{first + at, value}}});
            }
        }
    }

    // The kinds found before, where one line alone does not make them.
    const bool visitorsBat = r.Value(127) == "1";
    const auto line = [&](int field, std::size_t at = 0) { return FirstLine(field) + at; };
    const auto cell = [&](int field, int row, int col) {
        const std::size_t columns = field == 173 ? stats::kLineCols : savegame::kStatsGridColumns;
        return line(field, static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(col));
    };
    const int lineup = visitorsBat ? 145 : 146;
    const int bench = visitorsBat ? 148 : 150;
    edits.push_back(
        {"the line score's names swapped", {{cell(173, 1, 0), r.Value(2)}, {cell(173, 2, 0), r.Value(1)}}});
    edits.push_back({"the batting list reordered within the nine",
                     {{line(142, 3), r.Lines(142)[4]}, {line(142, 4), r.Lines(142)[3]}}});
    ASSERT_FALSE(r.Lines(bench).empty());
    edits.push_back({"a bench that holds a player of the lineup", {{line(bench), r.Lines(lineup)[2]}}});
    edits.push_back({"a bench player swapped with one of the nine",
                     {{line(bench), r.Lines(lineup)[2]}, {line(lineup, 2), r.Lines(bench)[0]}}});
    edits.push_back({"the fielding pitcher's fatigue shown rested",
                     {{line(visitorsBat ? 177 : 175), "1"}, {line(179), "1.000"}}});
    edits.push_back({"the entry mark past the innings played", {{line(visitorsBat ? 138 : 140), "9"}}});

    int refused = 0;
    int played = 0;
    auto game = Started();
    // A load that left the unedited game's state is undone, the program reused for the next file.
    auto unloaded = std::make_unique<savegame::GameSnapshot>(*game->program);
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        std::vector<std::string> changed = lines;
        for (const auto& [at, value] : edit.lines) changed[at] = value;
        const std::filesystem::path path = game->root / "gamedata" / "edited.klv";
        WriteFileLines(path, changed);
        const long reports = game->program->errorReport.Count();
        game->program->savegame.LoadSavedGame(path.string());
        if (game->program->errorReport.Count() != reports) {
            const platform::ReportedError report = *LastReport(*game);
            EXPECT_EQ(report.code, "001F-169");
            EXPECT_TRUE(NamesAnEditedField(report.description, edit, r)) << report.description;
            EXPECT_EQ(game->program->forms.Get<Main_ctrls>().tb_GameInProgress.Text.get(), "0");
            ++refused;
            continue;
        }
        // Taken: a game the load leaves in the unedited one's state plays as it does; any other
        // is played to its end and its rows compared. A field its check holds only within bounds
        // (nothing else in the file kept what the game wrote there) plays on to GAME OVER.
        if (StateAfterLoad(*game) == *s_state) {
            unloaded->Restore();
            continue;
        }
        ++played;
        const std::vector<std::string> rows = PlayedOn(*game, kPlaySeed);
        if (Bounded(edit, r)) {
            ASSERT_FALSE(rows.empty());
            EXPECT_NE(rows.front(), "the game did not end");
            EXPECT_NE(rows.front().rfind("error: ", 0), 0u) << rows.front();
        } else {
            EXPECT_EQ(rows, *s_rows);
        }
        unloaded.reset();
        game = Started();
        unloaded = std::make_unique<savegame::GameSnapshot>(*game->program);
    }
    std::cout << edits.size() << " edits: " << refused << " refused, " << played << " played to the end\n";
}

}  // namespace
}  // namespace savegame_test
