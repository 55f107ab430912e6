#include "platform/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "platform/TextFile.h"
#include "platform/basic/Error.h"

namespace platform {

namespace {

DurableFile::StepObserver& Observer() {
    static DurableFile::StepObserver observer;
    return observer;
}

void Told(const std::string& step) {
    if (Observer()) Observer()(step);
}

// The file a new content is written to before it takes `file`'s place: in the same folder, so the
// move is a rename, named as `file` with ".saving~" after it. A name the file system takes whole may
// leave no room for those 8 bytes: the name is then cut short (at a character's start) so that the
// whole fits its longest name.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static constexpr std::string_view kSuffix = ".saving~";
    const std::filesystem::path folder = file.parent_path();
    const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const auto suffix = static_cast<long>(kSuffix.size());
    const std::size_t room = static_cast<std::size_t>((longest > suffix ? longest : NAME_MAX) - suffix);
    std::string name = file.filename().string();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return folder / (name + std::string(kSuffix));
}

bool Sync(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// The folder's entries flushed, so that a rename in it survives a power cut. A file system that
// keeps no such order (it refuses the flush with EINVAL) has nothing more to flush.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = Sync(fd) || errno == EINVAL;
    ::close(fd);
    return synced;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

}  // namespace

bool DurableFile::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void DurableFile::Replace(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryBeside(file);
    // Never through a link planted under the temporary's name: the rename would put the link in
    // the file's place, and the write would land wherever it points.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    const auto fail = [&](int descriptor) {
        if (descriptor >= 0) ::close(descriptor);
        ::unlink(temporary.c_str());
        RaiseFileError(basic::kErrPathFileAccess, file);
    };
    if (fd < 0) {
        // A link or a folder under that name is no temporary of ours: it stays.
        RaiseFileError(basic::kErrPathFileAccess, file);
    }
    if (!WriteAll(fd, bytes)) fail(fd);
    Told("write " + temporary.string());
    if (!Sync(fd)) fail(fd);
    Told("sync " + temporary.string());
    if (::close(fd) != 0 && errno != EINTR) fail(-1);
    if (::rename(temporary.c_str(), file.c_str()) != 0) fail(-1);
    Told("rename " + temporary.string() + " -> " + file.string());
    SyncFolderOf(file);
}

void DurableFile::SyncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && Sync(fd);
    if (fd >= 0) ::close(fd);
    if (!synced) RaiseFileError(basic::kErrPathFileAccess, file, "could not be flushed to the disk");
    Told("sync " + file.string());
}

void DurableFile::SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = FolderOf(file);
    if (!SyncFolder(folder)) {
        RaiseFileError(basic::kErrPathFileAccess, file,
                       "was written, but its folder could not be flushed to the disk");
    }
    Told("sync " + folder.string());
}

void DurableFile::SetStepObserver(StepObserver observer) { Observer() = std::move(observer); }

}  // namespace platform
