#include "shell/DatabaseBackup.h"

#include <filesystem>

#include "Program.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "platform/db/Database.h"
#include "shell/Main.h"
#include "shell/Tables.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

std::string TwoDigits(int value) { return basic::Format(value, "00"); }

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void RaiseIfExists(const fs::path& file) {
    if (fs::exists(file)) basic::Raise(58, "File already exists: " + file.string());
}

}  // namespace

std::string BackupFileName(const std::tm& now) {
    const std::string stamp = TwoDigits(now.tm_mon + 1) + TwoDigits(now.tm_mday) +
                              TwoDigits(now.tm_year % 100) + TwoDigits(now.tm_hour) + TwoDigits(now.tm_min) +
                              TwoDigits(now.tm_sec);
    return stamp + std::string(kBackupSuffix) + std::string(platform::kGameDatabase);
}

std::string TemporaryFileName(int minute, int second) {
    return std::string(kTemporaryPrefix) + TwoDigits(minute) + TwoDigits(second) + ".db";
}

DatabaseBackup::DatabaseBackup(Program& program) : clock(LocalNow), m_program(program) {}

void DatabaseBackup::mnu_Backup_Click() {
    Program& p = m_program;
    Main& m = p.forms.Get<Main>();
    const auto answer =
        p.services.dialogs.MsgBox(std::string(kBackupQuestion), platform::MsgBoxButtons::YesNo,
                                  platform::MsgBoxIcon::None, std::string(kBackupQuestionTitle));
    const bool requested = answer == platform::MsgBoxResult::Yes;
    m.mnu_Backup.Checked = requested;
    p.services.settings.SaveSetting(std::string(kBackupSection), std::string(kBackupKey),
                                    requested ? "True" : "False");
    if (requested) {
        p.services.dialogs.MsgBox(std::string(kBackupRequested), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Information);
    }
}

void DatabaseBackup::BackupDatabase() {
    Program& p = m_program;
    // One reading of the clock: the two names must not straddle a second.
    const std::tm now = clock();
    const fs::path source = p.services.folder.Join(platform::kGameDatabase);
    const fs::path temporary = p.services.folder.Join(TemporaryFileName(now.tm_min, now.tm_sec));
    const fs::path backup = p.services.folder.Join(BackupFileName(now));

    // The compaction writes a new file and never replaces one.
    RaiseIfExists(temporary);
    db::Database::Open(source.string(), db::Database::Mode::ReadOnly).VacuumInto(temporary.string());
    RaiseIfExists(backup);
    std::error_code failed;
    fs::rename(temporary, backup, failed);
    if (failed)
        basic::Raise(75, "Path/File access error: " + backup.string() + " (" + failed.message() + ")");

    p.forms.Get<Main>().mnu_Backup.Checked = false;
    p.services.settings.SaveSetting(std::string(kBackupSection), std::string(kBackupKey), "False");
    p.services.dialogs.MsgBox(std::string(kBackupDone), platform::MsgBoxButtons::OKOnly,
                              platform::MsgBoxIcon::Information);
}

}  // namespace shell
