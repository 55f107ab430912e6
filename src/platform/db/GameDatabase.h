// The game database of the program folder, opened as every part of the game opens it.
#pragma once

#include "platform/ProgramFolder.h"
#include "platform/Screen.h"
#include "platform/db/Database.h"

namespace db {

// Opens the program folder's game database. While another program holds it locked, a statement
// waits up to kBusyTimeoutMs with the hourglass shown over the game, which takes no input meanwhile.
Database OpenGameDatabase(const platform::ProgramFolder& folder, platform::Screen& screen,
                          Database::Mode mode = Database::Mode::ReadWrite);

}  // namespace db
