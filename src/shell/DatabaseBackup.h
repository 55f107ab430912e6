// The compact-and-backup of the game database: asked for in the menu, done at the next start.
#pragma once

#include <ctime>
#include <functional>
#include <string>

class Program;

namespace shell {

// The names a backup uses: "MMDDYYHHmmss_BAK_KLVBB.db" from the time stamp, and the temporary
// copy "DBT_" + minute + second + ".db" (the backup reads the clock again for those two).
std::string BackupFileName(const std::tm& now);
std::string TemporaryFileName(int minute, int second);

class DatabaseBackup {
  public:
    explicit DatabaseBackup(Program& program);

    // The menu entry: asks, and records the answer in the settings store and the entry's tick.
    void mnu_Backup_Click();
    // Writes a compacted copy of the game database beside it under the time-stamped name, then
    // clears the request. Failures raise; the request then stays.
    void BackupDatabase();

    // The local time; tests replace it.
    std::function<std::tm()> clock;

  private:
    Program& m_program;
};

}  // namespace shell
