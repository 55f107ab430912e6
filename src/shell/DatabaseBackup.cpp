#include "shell/DatabaseBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Program.h"
#include "platform/Dialogs.h"
#include "platform/DurableFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/basic/Error.h"
#include "platform/basic/Format.h"
#include "platform/db/GameDatabase.h"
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

constexpr int kErrFileExists = 58;

[[noreturn]] void RaiseFileError(int error, const fs::path& file) {
    if (error == EEXIST) basic::Raise(kErrFileExists, "File already exists: " + file.string());
    basic::Raise(basic::kErrPathFileAccess,
                 "Path/File access error: " + file.string() + " (" + std::strerror(error) + ")");
}

// Makes `file` as a new empty file; one that is there already, whoever made it, is an error.
void CreateExclusively(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) RaiseFileError(errno, file);
    ::close(fd);
}

// Renames `from` to `to` unless `to` exists, in one step: nothing can appear under the name
// between a check and the rename.
void RenameExclusively(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno != EINVAL && errno != ENOSYS) RaiseFileError(errno, to);
    // A file system without that rename: a new hard link fails just as atomically on a taken name.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return;
    }
    if (errno != EPERM && errno != ENOTSUP) RaiseFileError(errno, to);
    // Neither (a FAT stick, say): the best this file system allows.
    if (fs::exists(to)) RaiseFileError(EEXIST, to);
    if (::rename(from.c_str(), to.c_str()) != 0) RaiseFileError(errno, to);
}

// Removes the file it names when the backup fails before it is finished, so a failure leaves
// the folder as it found it.
class RemoveUnlessKept {
  public:
    explicit RemoveUnlessKept(fs::path file) : m_file(std::move(file)) {}
    RemoveUnlessKept(const RemoveUnlessKept&) = delete;
    RemoveUnlessKept& operator=(const RemoveUnlessKept&) = delete;
    ~RemoveUnlessKept() {
        if (m_file.empty()) return;
        std::error_code ignored;
        fs::remove(m_file, ignored);
    }
    void Retarget(fs::path file) { m_file = std::move(file); }
    void Keep() { m_file.clear(); }

  private:
    fs::path m_file;
};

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
    // The tick shows what the store holds: a request that could not be stored leaves it as it was.
    p.services.settings.SaveSetting(std::string(kBackupSection), std::string(kBackupKey),
                                    requested ? "True" : "False");
    m.mnu_Backup.Checked = requested;
    if (requested) {
        p.services.dialogs.MsgBox(std::string(kBackupRequested), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Information);
    }
}

void DatabaseBackup::BackupDatabase() {
    Program& p = m_program;
    // One reading of the clock: the two names must not straddle a second.
    const std::tm now = clock();
    const fs::path temporary = p.services.folder.Join(TemporaryFileName(now.tm_min, now.tm_sec));
    const fs::path backup = p.services.folder.Join(BackupFileName(now));

    // The compaction writes a new file and never replaces one: the temporary file is made here,
    // empty (which the compaction accepts), and a file already there stops the backup.
    CreateExclusively(temporary);
    RemoveUnlessKept undo(temporary);
    db::OpenGameDatabase(p.services.folder, p.services.screen, db::Database::Mode::ReadOnly)
        .VacuumInto(temporary.string());
    // The compaction leaves the copy in the file system's cache: it is on the disk, under its name,
    // before the game says it is backed up.
    platform::DurableFile::SyncFile(temporary);
    RenameExclusively(temporary, backup);
    undo.Retarget(backup);
    platform::DurableFile::SyncFolderOf(backup);

    // A request that cannot be cleared would make a backup at every start: then none is made,
    // and the failure is reported instead.
    p.services.settings.SaveSetting(std::string(kBackupSection), std::string(kBackupKey), "False");
    undo.Keep();
    p.forms.Get<Main>().mnu_Backup.Checked = false;
    p.services.dialogs.MsgBox(std::string(kBackupDone), platform::MsgBoxButtons::OKOnly,
                              platform::MsgBoxIcon::Information);
}

}  // namespace shell
