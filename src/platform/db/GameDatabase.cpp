#include "platform/db/GameDatabase.h"

namespace db {

Database OpenGameDatabase(const platform::ProgramFolder& folder, platform::Screen& screen,
                          Database::Mode mode) {
    return Database::Open(folder.Join(platform::kGameDatabase).string(), mode,
                          [&screen](bool waiting) { screen.ShowHourglass(waiting); });
}

}  // namespace db
