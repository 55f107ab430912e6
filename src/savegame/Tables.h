// Saved games' fixed values: the texts of Save Game and Load Game, the reloaded grids' column
// widths and number formats, and the error codes.
#pragma once

#include <array>
#include <string_view>

namespace savegame {

// Column widths of a reloaded grid, in twips.
inline constexpr float kRowNumberWidth = 300;
inline constexpr float kStatWidth = 500;
inline constexpr float kInningsWidth = 700;  // "IP" of both pitching grids
inline constexpr int kFirstStatCol = 3;
inline constexpr int kLastStatCol = 20;
inline constexpr int kInningsCol = 12;

struct ColumnFormat {
    int col;
    std::string_view pattern;
};
inline constexpr std::array<ColumnFormat, 4> kBattingFormats = {
    {{17, ".000"}, {18, ".000"}, {19, ".000"}, {20, ".000"}}};
inline constexpr std::array<ColumnFormat, 5> kPitchingFormats = {
    {{4, ".000"}, {17, ".000"}, {20, ".000"}, {5, ".00"}, {12, ".00"}}};

// --- Save Game and Load Game ---
inline constexpr std::string_view kFolder = "gamedata";
inline constexpr std::string_view kFilter = "KLV (*.klv)|*.klv";
inline constexpr std::string_view kExtension = "klv";
inline constexpr int kSaveFlags = 8194;  // the create prompt (8192) and the overwrite prompt (2)
inline constexpr std::string_view kLogosPrefix = "\\logos\\";
inline constexpr std::string_view kDefaultPhoto = "Default.jpg";
inline constexpr std::string_view kPhotoExtension = ".jpg";

inline constexpr std::string_view kNextUpEnabledText =
    "SAVE cannot complete if [Next Up...] is enabled.\r\n\r\nClick [Next Up...] then SAVE the game.";
// A loaded game resumes with the card die waiting: a save made once the at-bat has started would
// play that plate appearance again over what it has already changed.
inline constexpr std::string_view kPlayUnderWayText =
    "SAVE cannot complete while a play is under way.\r\n\r\n"
    "When the play is over, click [Next Up...] then SAVE the game.";
inline constexpr std::string_view kBackToBackTitle = "Do something";
inline constexpr std::string_view kBackToBackText =
    "Cannot save exact state of interface back-to-back; something must change.";
inline constexpr std::string_view kSavedTitle = "Game saved";
inline constexpr std::string_view kSavedText = "Game has been saved.";
// A game whose file Load Game would refuse is not written.
inline constexpr std::string_view kNotSavedTitle = "Game not saved";
inline constexpr std::string_view kNotSavedStart =
    "The game cannot be saved: Load Game would refuse its file.\r\n\r\n";
inline constexpr std::string_view kNotSavedEnd =
    ".\r\n\r\nNo file was written; a saved game of that name stays as it was.";
// The rosters window waits out of sight while its lists are walked for the file.
inline constexpr float kRostersParkedLeft = 99000;

inline constexpr std::string_view kLoadBallparkFirst = "Please load a ballpark first.";
inline constexpr std::string_view kExitRequiredTitle = "EXIT required";
inline constexpr std::string_view kGameUnderWayText =
    "You must EXIT the current game before loading a new game.";
inline constexpr std::string_view kGameOverText = "You must EXIT this game before loading a new game.";
// Said after the error of a restore that failed and was undone.
inline constexpr std::string_view kLoadUndone =
    ". The saved game could not be loaded: the game is as it was before Load Game.";
// A switch hitter's "BATS": the side he bats from is picked for each plate appearance.
inline constexpr std::string_view kSwitchHitter = "B";
inline constexpr std::string_view kSwitchSides = "L|R|B";
// Where a loaded game puts the base tracker, in twips.
inline constexpr float kBaseTrackerLeft = 11736;
inline constexpr float kBaseTrackerTop = 1620;

// --- How Load Game holds each field ---
// Every field of a saved game is held to what the game itself could have written there at the
// moment of a save (a plate appearance prepared, its card die waiting), or worked out again from
// the fields it agrees with; a field whose every value its form takes makes a sound game is free,
// and the reader takes its form's whole range there. The load refuses the file naming the first
// field that does not hold.
enum class Hold {
    Free,     // every value of its form plays (its range is the form's whole): `why` says why
    Bounded,  // the check named refuses the values no game under way holds; every other value of
              // its range plays, as no other field keeps what the game wrote there: `why` says why
    Checked,  // the check named refuses every value the game could not have written there
    Rebuilt   // the load works it out again from other fields: the file's value is not used (but
              // for what the check named, if any, holds)
};

// The checks, in the order the load runs them. Range is the field's own range in the file's format,
// which for these fields holds only what the game leaves there between plays.
enum class Check {
    None,
    Range,
    Teams,           // the teams' names, as their rows spell them
    Half,            // the team at bat and the half inning
    Bases,           // the runners, the runner queue and the base lights
    Lineups,         // both nines
    AtBat,           // the batter and the batting list
    Defense,         // the fielders, the pitcher on the mound and their fielding percentages
    Cards,           // the data cards: their players, and the side a switch hitter bats from
    Pitchers,        // the pitchers in the game, their rows and the pitchers replaced last
    Statistics,      // both teams' statistics grids: who has played, and what
    Benches,         // the benches
    Staffs,          // the pitching staffs
    OwnedRunners,    // the runners each pitcher is charged with
    Scoreboard,      // the scoreboard's names
    LineScore,       // the inning, the score and the line score
    InningsPitched,  // the entry marks and the innings of the pitchers replaced
    Fatigue,         // the fatigue counters and the fatigue shown
    Call             // the play called
};

struct FieldHold {
    int first;
    int last;
    Hold hold;
    Check check;
    std::string_view why;
};

inline constexpr FieldHold kFieldHolds[] = {
    {1, 2, Hold::Checked, Check::Teams, "a team of the game database, as its rows spell it"},
    {3, 11, Hold::Checked, Check::Defense,
     "the fielding side's pitcher in the game and its lineup's fielders"},
    {12, 12, Hold::Checked, Check::AtBat, "the batter the batting list brought up"},
    {13, 15, Hold::Checked, Check::Bases, "the runner queue's places, of the team at bat"},
    {16, 17, Hold::Free, Check::None, "no step reads them: \"Next Up...\" writes them for the file"},
    {18, 18, Hold::Checked, Check::Half, "T with the visitors at bat, B with the home team"},
    {19, 19, Hold::Checked, Check::Range, "0: a misplayed grounder's play has ended"},
    {20, 21, Hold::Free, Check::None, "no step reads them"},
    {22, 22, Hold::Checked, Check::Range, "1: a game under way"},
    {23, 23, Hold::Free, Check::None, "a ground single draws its outfielder before its ball rolls"},
    {24, 25, Hold::Checked, Check::Range, "0: \"Next Up...\" clears the walk and the pop-up"},
    {26, 26, Hold::Checked, Check::LineScore, "1 in the top of the first inning only"},
    {27, 28, Hold::Free, Check::None, "no step reads them"},
    {29, 29, Hold::Checked, Check::Range, "nothing: \"Next Up...\" clears the pop-up's zone"},
    {30, 30, Hold::Free, Check::None, "no step reads it"},
    {31, 31, Hold::Checked, Check::Range, "nothing: \"Next Up...\" clears the hit"},
    {32, 32, Hold::Free, Check::None, "the squeeze's odds take the runner on third before reading it"},
    {33, 33, Hold::Free, Check::None, "no step reads it"},
    {34, 34, Hold::Free, Check::None, "a stretch offer draws its chance before reading it"},
    {35, 35, Hold::Free, Check::None, "no step reads it"},
    {36, 37, Hold::Checked, Check::Range, "the unlit colour: \"Next Up...\" lights neither card"},
    {38, 38, Hold::Free, Check::None, "no step reads it"},
    {39, 42, Hold::Checked, Check::Bases, "the runners on base and their lights"},
    {43, 43, Hold::Free, Check::None, "no step reads it"},
    {44, 44, Hold::Checked, Check::Defense, "each fielder's fielding percentage from his row"},
    {45, 46, Hold::Rebuilt, Check::Cards,
     "the load puts the batter's and the pitcher's rows there, as \"Next Up...\" does; the side a "
     "switch hitter bats from is the file's, L, R or B"},
    {47, 47, Hold::Free, Check::None,
     "the game's watch works it out from the inning and the outs before a pitching change reads it"},
    {48, 49, Hold::Checked, Check::Range, "1: one entry mark, the pitcher in the game's"},
    {50, 51, Hold::Checked, Check::Scoreboard, "the teams' names, the team at bat's marked"},
    {52, 52, Hold::Checked, Check::LineScore, "the inning the total outs (field 55) count"},
    {53, 54, Hold::Bounded, Check::LineScore,
     "a score the game is still under way at (no home lead in the last inning or after it, none in the "
     "top of an extra inning); the line score that kept the runs along with them is the player's to "
     "correct in the statistics window, so no other field holds what the game wrote"},
    {55, 55, Hold::Checked, Check::LineScore, "three outs for each half inning played"},
    {56, 59, Hold::Bounded, Check::Range,
     "the hits and errors, counts the game adds one to; the line score that kept them along is the "
     "player's to correct, so no other field holds what the game wrote"},
    {60, 60, Hold::Checked, Check::Range, "0, 1 or 2: the third out ends the half inning"},
    {61, 61, Hold::Checked, Check::Range, "True: the control panel takes the die"},
    {62, 62, Hold::Free, Check::None, "the load disables \"Next Up...\" whatever it holds"},
    {63, 63, Hold::Checked, Check::Range,
     "True: only the steal dialog disables the button, and it is closed"},
    {64, 64, Hold::Checked, Check::Scoreboard, "the scoreboard's name of the team at bat"},
    {65, 66, Hold::Checked, Check::Range, "True: enabled by \"Next Up...\" and the game's start"},
    {67, 67, Hold::Free, Check::None, "a pitching change works it out before its innings are read"},
    {68, 69, Hold::Checked, Check::InningsPitched, "the number of pitchers replaced"},
    {70, 70, Hold::Free, Check::None, "the end of the game works it out before reading it"},
    {71, 71, Hold::Free, Check::None, "a pitching change works it out before its innings are read"},
    {72, 72, Hold::Free, Check::None, "the end of the game works it out before reading it"},
    {73, 74, Hold::Free, Check::None, "a player looked up: any name only shows another card or none"},
    {75, 83, Hold::Rebuilt, Check::None, "the load builds the batter's card again from his data card"},
    {84, 91, Hold::Free, Check::None, "the pitch works them out before reading them"},
    {92, 97, Hold::Rebuilt, Check::None, "the load builds the batter's card again from his data card"},
    {98, 99, Hold::Free, Check::None, "read only into a figure kept for the file, held within an Integer"},
    {100, 100, Hold::Checked, Check::Range, "0: no step changes the pitcher's hit rate"},
    {101, 112, Hold::Free, Check::None, "kept for the file only"},
    {113, 115, Hold::Free, Check::None, "the pitch works them out before reading them"},
    {116, 118, Hold::Rebuilt, Check::None, "the load builds the pitcher's card again from his data card"},
    {119, 119, Hold::Free, Check::None, "kept for the file only"},
    {120, 122, Hold::Rebuilt, Check::None, "the load builds the pitcher's card again from his data card"},
    {123, 124, Hold::Free, Check::None, "read only into a figure kept for the file, held within an Integer"},
    {125, 125, Hold::Checked, Check::Range, "1: \"Next Up...\" sets it"},
    {126, 126, Hold::Free, Check::None, "\"Next Up...\" finds the batter's row before it is read"},
    {127, 127, Hold::Checked, Check::Half, "the visitors or the home team, as the half inning says"},
    {128, 128, Hold::Free, Check::None, "no step reads it"},
    {129, 129, Hold::Checked, Check::Range, "0: \"Next Up...\" clears the kind of out"},
    {130, 130, Hold::Free, Check::None, "no step reads it"},
    {131, 132, Hold::Free, Check::None, "the play writes them before reading them"},
    {133, 133, Hold::Checked, Check::Range, "nothing: \"Next Up...\" clears the zone"},
    {134, 134, Hold::Free, Check::None, "no step reads it"},
    {135, 137, Hold::Checked, Check::Range, "nothing: \"Next Up...\" clears the play's texts"},
    {138, 141, Hold::Checked, Check::InningsPitched,
     "the entry mark of the pitcher in the game and the innings of those he replaced"},
    {142, 142, Hold::Checked, Check::AtBat, "the lineup at bat from the batter at the plate on"},
    {143, 144, Hold::Checked, Check::OwnedRunners,
     "runners on base, each with the pitcher he reached against"},
    {145, 146, Hold::Checked, Check::Lineups, "nine batters of the team in the nine places"},
    {147, 150, Hold::Checked, Check::Benches, "batters of the team who have not played"},
    {151, 152, Hold::Free, Check::None, "no step reads them"},
    {153, 156, Hold::Checked, Check::Pitchers, "the pitchers in the game and their rows"},
    {157, 158, Hold::Checked, Check::Teams, "the teams' names"},
    {159, 162, Hold::Checked, Check::Staffs, "pitchers of the team who have not pitched"},
    {163, 165, Hold::Free, Check::None, "the pitch sets them before reading them"},
    {166, 166, Hold::Free, Check::None, "the load keeps the ballpark on screen"},
    {167, 167, Hold::Checked, Check::Teams, "the visiting team's name"},
    {168, 169, Hold::Checked, Check::Statistics,
     "the visitors' grid: its headings and an empty column 0; below them what the plays wrote and the "
     "player typed in the statistics window, each cell one line, a count one the game can add to"},
    {170, 170, Hold::Checked, Check::Teams, "the home team's name"},
    {171, 172, Hold::Checked, Check::Statistics, "the home team's grid, held as the visitors' is"},
    {173, 173, Hold::Checked, Check::LineScore,
     "the teams' names and the headings; the innings and totals as the plays wrote them and the player "
     "typed them, each one line, a count one the game can add to"},
    {174, 174, Hold::Free, Check::None, "the play-by-play holds any number of lines"},
    {175, 179, Hold::Checked, Check::Fatigue, "each pitcher's innings counted, and the fatigue they give"},
    {180, 180, Hold::Checked, Check::Range, "True: enabled from the game's start to its end"},
    {181, 181, Hold::Checked, Check::Call, "a call the runners on base allow"},
    {182, 182, Hold::Checked, Check::Range, "0: \"Next Up...\" clears it"},
    {183, 186, Hold::Checked, Check::Range, "False: \"Next Up...\" hides the buttons"},
    {187, 190, Hold::Bounded, Check::Range,
     "the balls' places, wherever the pitcher and the catcher were dragged: the pitch and a ball in "
     "play go from there (one that cannot reach its man arrives once it has crossed the field), and "
     "\"Next Up...\" places them again; a place the window cannot hold in twips is no drag's, and "
     "the loaded game could not write it again"},
    {191, 218, Hold::Free, Check::None,
     "the teams' logos and colours and the scoreboard's place: looks only (a logo that cannot be had "
     "leaves its picture as it was)"},
    {219, 222, Hold::Checked, Check::Range,
     "a colour: the team colours the team builder, Team Options and the colour dialogs store, which "
     "the load gives the options panel's colour boxes as numbers"},
    {223, 225, Hold::Free, Check::None,
     "options the player sets at will (any number but 1 leaves a box unticked)"},
    {226, 226, Hold::Checked, Check::Pitchers, "the visiting pitcher in the game"},
    {227, 227, Hold::Free, Check::None, "no step reads it"},
    {228, 228, Hold::Checked, Check::Pitchers, "the home pitcher in the game"},
    {229, 229, Hold::Free, Check::None, "no step reads it"},
    {230, 231, Hold::Free, Check::None,
     "options the player sets at will (any number but 1 leaves a box unticked)"},
    {232, 233, Hold::Free, Check::None, "the batter's place on the field: \"Next Up...\" places him again"},
    {234, 234, Hold::Free, Check::None, "the play-by-play, shown as it stands"},
};

// The hold of field `field` (1 to 234).
constexpr const FieldHold& HoldOf(int field) {
    for (const FieldHold& hold : kFieldHolds) {
        if (field >= hold.first && field <= hold.last) return hold;
    }
    return kFieldHolds[0];
}

// Every field in order, each once, and a check for each field held by one.
constexpr bool HoldsCoverEveryField() {
    int next = 1;
    for (const FieldHold& hold : kFieldHolds) {
        if (hold.first != next || hold.last < hold.first) return false;
        if (hold.hold == Hold::Free && hold.check != Check::None) return false;
        if (hold.hold != Hold::Free && hold.hold != Hold::Rebuilt && hold.check == Check::None) return false;
        next = hold.last + 1;
    }
    return next == 235;
}
static_assert(HoldsCoverEveryField(), "every saved game field has one hold");

namespace codes {
inline constexpr char kMnuSaveGame[] = "001F-166";
inline constexpr char kSaveSettings[] = "001F-167";
inline constexpr char kMnuLoadGame[] = "001F-168";
inline constexpr char kLoadSavedGame[] = "001F-169";
inline constexpr char kReLoadVisitor[] = "001F-171";
inline constexpr char kReLoadHome[] = "001F-170";
}  // namespace codes

}  // namespace savegame
