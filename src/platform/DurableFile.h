// Files the game replaces whole: on the disk before the game says they are saved.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// A saved game, a ballpark layout, the bracket, the HTML box score or the box report replaces the
// file it is saved as in one move, and only once its new content is on the disk: a failure, or a
// power cut at any moment, leaves either the old file or the whole new one, never a file of length 0.
class DurableFile {
  public:
    // Replaces `file` (creating it) with `bytes`. The bytes go to a temporary beside the file
    // ("<name>.saving~", in the same folder, so the move is a rename), which is flushed to the disk
    // and closed; the temporary then takes the file's name, and the folder is flushed so that the
    // new name lasts too. A temporary a cut left behind is written over; a link or a folder under
    // its name is no temporary and is left alone. A failure before the rename removes the
    // temporary and raises basic::Error 75 "Path/File access error" naming `file`, which keeps what
    // it held; a folder that cannot be flushed after the rename raises the same error (the file
    // holds the new content), unless its file system has no such flush.
    static void Replace(const std::filesystem::path& file, std::string_view bytes);

    // A file written by other means (a database copy) flushed to the disk, and its folder, so that
    // its content and its name last through a power cut; each raises basic::Error 75 naming `file`
    // when the disk refuses the flush.
    static void SyncFile(const std::filesystem::path& file);
    static void SyncFolderOf(const std::filesystem::path& file);

    // Writes all of `bytes` at the descriptor's place, over interruptions and short writes; false,
    // with errno set, when the file takes no more.
    static bool WriteAll(int fd, std::string_view bytes);

    // The step Replace (or a sync above) has just done, for a test to follow the order: "write
    // <temporary>", "sync <temporary>", "rename <temporary> -> <file>", "sync <folder>".
    using StepObserver = std::function<void(const std::string& step)>;
    // Every Replace from now on tells `observer` its steps; an empty one stops it.
    static void SetStepObserver(StepObserver observer);
};

}  // namespace platform
