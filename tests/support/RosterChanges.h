// The changes a player makes in the rosters window between two plays: a right click on the
// fielding side's pitcher opens the window, one change is made there by drags, and "X" gives the
// game back. The kinds come in turn: a pitching change for the fielding side, a pinch hitter (or a
// pinch runner for the man furthest on) for the batting side, and two fielders trading places.
#pragma once

#include <map>
#include <string>

#include "support/HeadlessProgram.h"

namespace testing_support {

// What the player has changed so far and which change is due next.
struct RosterChanges {
    // The changes made, by kind: "pitching change", "pinch hitter", "pinch runner", "fielders moved".
    std::map<std::string, int> made;
    // The pitching changes the window could not offer: the fielding side had used its whole staff.
    int staffUsedUp = 0;
    // The turn of the next change, and whether it waits from a play after which the window did not
    // open (while a half inning is being closed): it is made after the next play.
    int turn = 0;
    bool owed = false;
};

// The change whose turn it is, made as a player makes it. A window that does not open leaves the
// change owed, and so does a pitching change for a side that has brought in a pitcher since the
// last plate appearance (the window takes no second one before the next); a change the window does
// not offer (no pitcher left on the staff, nobody on the bench, no two fielders to trade) is not
// made, and "X" closes the window all the same. Returns "" when "X" gave the game screen back with
// the change made, else what went wrong.
std::string MakeRosterChange(HeadlessProgram& game, RosterChanges& changes);

// A pitching change alone: a right click on the fielding side's pitcher, the first pitcher left on
// its staff dragged onto "P" and "X". `reliever` gets his name. Returns "" when he is on the mound,
// else what went wrong.
std::string Relieve(HeadlessProgram& game, std::string& reliever);

}  // namespace testing_support
