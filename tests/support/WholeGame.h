// A whole game played as a player plays it, on the headless services: the ballpark loaded, New
// Game with two sample teams, a starting pitcher of each side dragged onto "P", "X", continuous
// autoplay ticked in the options, "Next Up...", then the virtual clock stepped tick by tick until
// GAME OVER or a stall (or, on a real clock, its events waited on).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/HeadlessProgram.h"

namespace testing_support {

struct WholeGameSettings {
    std::string visitor;
    std::string home;
    std::string ballpark = "LakeshoreYards.bpk";  // in the program folder's ballparks
    std::uint64_t seed = platform::ScriptedRandom::kDefaultSeed;
    // Off: "Ball Flight Animation = OFF" and "Throw Pitch = OFF" ticked as well.
    bool animations = true;
    // The game's clock runs on the desktop's 15.625 ms tick.
    double tickMs = 15.625;
    // No play ending for this long on the virtual clock is a stall.
    double stallMs = 10 * 60 * 1000.0;
    // A game longer than this many plays is a stall too (a loop that keeps playing).
    int maxPlays = 2500;
    // At GAME OVER, "Game Stats" and its "SAVE to DB".
    bool save = false;
    // After the save, "Stats/Rpts": the saved game's GameID clicked in the line scores, and its
    // report on "Game Stats" checked against the statistics window's lines, TOTALS and line score.
    bool reports = false;
    // Teams made with the team builder before New Game, with the data and reports window's controls:
    // a season's team picked from the "Team Builder" lists and saved, then a random team named
    // `randomName` and saved; they play as the visitors and the home team in place of `visitor` and
    // `home`. A team whose name is saved already (a folder played in before) plays as it was saved:
    // its save is refused and "RESET" empties the builder for the next build. Their nines are made playable
    // by drags in the rosters window: a nine that lacks a field position sends a second player of a position
    // held twice to "BENCH" and gets a bench player of the missing position dragged onto its place (with
    // none, that player himself); the player who still repeats a position is dragged onto "DH", as a built
    // team has no designated hitter.
    struct BuiltTeams {
        std::string year;
        std::string teamId;  // as the statistics database spells it: the team is saved as year + id
        std::string randomName;
    };
    std::optional<BuiltTeams> build;
    // "Record game replay file" ticked before the first "Next Up...", the outs each play's rows show
    // made held against the outs the scoreboard added, each move code of a man on base against the
    // bases held (`MovesFromHeldBases`), and the rows the game wrote held against its line score at
    // the end (`CheckReplayLog`).
    bool recordReplay = false;
    // When both are set, a New Game between these two comes first, with both starting pitchers
    // dragged onto "P" and "X" pressed, and then the New Game between `visitor` and `home` as a
    // player who changed his mind before the first pitch starts it.
    std::string firstVisitor;
    std::string firstHome;
    // Called before the program starts, to set up what its start-up meets (a setting, a file).
    std::function<void(HeadlessProgram&)> beforeStart;
    // When a plate appearance starts and after every play the pointer goes over every player shown
    // on the field and over a row of the batting list, and each time the pop-up card must name the
    // player under it.
    bool hovers = false;
    // After this play (0: never) the fielding side's pitcher is right-clicked, the first pitcher
    // left on its staff dragged onto "P" of the rosters window, and "X" pressed.
    int reliefAfterPlay = 0;
    // After every this many plays (0: never) the player makes a change in the rosters window, as
    // `MakeRosterChange` makes it: in turn a pitching change for the fielding side, a pinch hitter
    // or a pinch runner for the batting side, two fielders trading places. On autoplay he stops the
    // game with "[ STOP ]" for it, looks at the screen first and starts the next play with "Next
    // Up..." after it. A change the window does not open for comes after the next play; one it does
    // not offer (a staff used up) is not made.
    // A game saved and loaded mid-game makes the same changes after the save in both copies.
    int changesEvery = 0;
    // How long a player looks at the screen after each action before "Next Up...": the program's
    // ticks run meanwhile.
    double playerPauseMs = 250;
    // Managed: continuous autoplay stays off and the player runs every plate appearance himself.
    // After "Next Up..." he may make calls (a seeded number of them, each of the six alike, so some
    // are refused), by key or by button, before the card die rolls or once it has stopped; he
    // rolls the die and the two numbers by click or by Enter; during the play he now and then
    // presses a call key that must do nothing. Every decision dialog that opens is answered by a
    // seeded choice, by key or by click: GO or EXIT, a roll watched to its end or left by EXIT
    // mid-roll, a side for a switch hitter. "Next Up..." comes by click or by Enter.
    bool managed = false;
    // "Switch-Hitter alert ON" ticked in the options: a switch hitter's side is asked of the player.
    bool switchHitterAlert = false;
    // Called once the game screen is up, before anything is pressed.
    std::function<void(Program&)> started;
    // Called after every play, once it has ended and before autoplay starts the next one, and once
    // more at GAME OVER. Returns "" while the screen is sound, else what is wrong.
    std::function<std::string(Program&)> afterPlay;

    // Save and load mid-game. At the first plate appearance that meets `saveAt` (passing over
    // `saveSkips` of them first) autoplay is stopped with "[ STOP ]", "Next Up..." clicked, and the
    // game saved with Save Game at the card die; a managed game is saved at its card die once the
    // player has made his calls, at the first such plate appearance where one of them stands (a
    // dozen plate appearances on at most), and not while a hold stands, which the saved game has
    // no place for. A fresh program (its own copy of the program folder, the same
    // ballpark and window, Enter pressed there with no game none to three times as the seed gives,
    // the last press perhaps still rolling) loads it; both get autoplay back and the same seed, and their red
    // dice are clicked (a managed game's player rolls it). Both play to GAME OVER (and "SAVE to DB" when
    // `save`), and the result says where they differ.
    enum class SavePoint { None, FirstPlateAppearance, RunnersOn, HomeAtBat, ExtraInnings };
    SavePoint saveAt = SavePoint::None;
    int saveSkips = 0;
    // Called on the loaded program right after Load Game, before it plays on.
    std::function<void(HeadlessProgram&)> loaded;
};

struct WholeGameResult {
    bool gameOver = false;
    // The plays started with "Next Up...", each counted once, the one that ended the game included.
    int plays = 0;
    // From "Next Up..." to the end, on the clock the game ran on: on a real one, the wall time.
    double virtualMs = 0;
    // Why the game stopped short, "" when it ended.
    std::string stall;
    // The first thing found wrong after a play (a line of the play-by-play it told twice, or what
    // `afterPlay` found), with the play's number; "" when none.
    std::string fault;
    // The pitcher the relief brought in, "" when none came.
    std::string reliever;
    // The changes made between the plays, by kind (`RosterChanges::made`), and the pitching changes
    // the window could not offer because the fielding side had used its whole staff.
    std::map<std::string, int> changes;
    int staffUsedUp = 0;
    // What the replay log's check found wrong at GAME OVER; "" when it holds or nothing was recorded.
    std::string replayFault;
    // The saved game's GameID, "" when it was not saved.
    std::string gameId;
    // What the game database holds under that GameID when it is not this game's two line scores (its
    // teams with the runs they ended with), or "no HTML box score"; "" when the saved game is sound.
    std::string storedFault;
    // What the report on "Game Stats" showed other than the statistics window; "" when it agreed
    // (or was not asked for).
    std::string reportFault;
    // In a managed game: the decision dialogs opened, by form name, and the calls made (refused or
    // not) before the pitch and during the play.
    std::map<std::string, int> dialogs;
    int calls = 0;
    int callsDuringPlay = 0;
    // Why the save stored nothing, as the player reads it: the messages "SAVE to DB" showed, ""
    // when it showed none (or the game was saved).
    std::string notSaved;
    // With built teams: the places their nines got by drags, as "visitors SS" or "home DH".
    std::vector<std::string> filled;
    // The error boxes the program showed (code, number and text).
    std::vector<std::string> errors;

    // The CPU the routine's parts took, in ms: the set-up (the ballpark, New Game, the starters and
    // the options, after the program's start); the plays, from the first "Next Up..." until GAME OVER
    // has settled, the player's pauses, hovers and changes included; the checks after each play and
    // at GAME OVER (the screen, the replay rows, the stored game, the report); and the saves ("SAVE
    // to DB", and Save Game with the loaded copy's start and load).
    struct Cpu {
        double setUpMs = 0;
        double playsMs = 0;
        double checksMs = 0;
        double savesMs = 0;
    };
    Cpu cpu;

    // Save and load mid-game: whether it happened (the game may end before its point), the plays
    // before the save, the loaded game's own plays, the saved file, and the first difference
    // between the two games ("" when they ended alike). The loaded game's error boxes and stalls
    // are differences too.
    bool roundTrip = false;
    int playsBeforeSave = 0;
    int loadedPlays = 0;
    std::filesystem::path savedFile;
    // The play call the saved game holds ("0" for none).
    std::string savedCall;
    std::string roundTripDifference;
};

// The teams of the sample game database.
inline const std::vector<std::string> kSampleTeams = {
    "Bramblewick Foxes", "Cinder Falls Stokers",  "Marrowby Millers",
    "Norgate Lanterns",  "Port Brannagh O'Dowds", "Quillan Herons",
    "Saltmere Tides",    "Thistlecombe Owls",     "Vellacourt Vipers"};

// The set-up of a game in a started program, up to its first "Next Up...": the ballpark loaded,
// New Game with both teams and their starters, continuous autoplay (and the animations off, the
// replay recording ticked, as the settings say), built teams first when `build` says so. "" when it
// went well, else why not. `filled` gets the places the built nines got by drags, `setUpFrom` the
// number of messages shown before New Game (the team builder's own notices come before it).
std::string SetUpGame(HeadlessProgram& game, const WholeGameSettings& settings,
                      std::vector<std::string>* filled = nullptr, std::size_t* setUpFrom = nullptr);

// Plays the game in `game`, a program not started yet.
WholeGameResult PlayWholeGame(HeadlessProgram& game, const WholeGameSettings& settings);

// Opens "Stats/Rpts" in a program whose game was saved under `gameId`, clicks its GameID and compares
// "Game Stats" with the statistics window: "" when they agree, else the first difference.
std::string CheckGameReport(Program& program, const std::string& gameId);

// Where the ballpark layouts live in a headless program's folder.
std::filesystem::path Ballparks(const HeadlessProgram& game);

// The replay rows a finished game appended to `file` from byte `from` on, held against its line
// score and its `plays` plate appearances: "" when they agree, else what is wrong. A game loaded in
// mid-game records on into the file of its saved game from byte `loadedFrom` on, in the half inning
// `loadedIn` ("T1", "B9"...).
std::string CheckReplayRows(Program& program, const std::filesystem::path& file, std::uintmax_t from,
                            int plays, std::uintmax_t loadedFrom = 0, const std::string& loadedIn = "");

}  // namespace testing_support
