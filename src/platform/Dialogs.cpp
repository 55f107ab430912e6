/*
 * Helpers for message boxes and file dialogs. The first three functions map a button set to its
 * first button, to the answers it can give and to the answer when it is dismissed; MsgBox counts
 * open messages; OpenFile and SaveFile discard choices that do not name a file.
 */
#include "platform/Dialogs.h"

#include <system_error>

namespace platform {

MsgBoxResult FirstButton(MsgBoxButtons buttons) {
    switch (buttons) {
        case MsgBoxButtons::OKOnly:
        case MsgBoxButtons::OKCancel:
            return MsgBoxResult::OK;
        case MsgBoxButtons::AbortRetryIgnore:
            return MsgBoxResult::Abort;
        case MsgBoxButtons::YesNoCancel:
        case MsgBoxButtons::YesNo:
            return MsgBoxResult::Yes;
        case MsgBoxButtons::RetryCancel:
            return MsgBoxResult::Retry;
    }
    // Reached only by a value outside the six listed button sets.
    return MsgBoxResult::OK;
}

bool HasButton(MsgBoxButtons buttons, MsgBoxResult answer) {
    using R = MsgBoxResult;
    switch (buttons) {
        case MsgBoxButtons::OKOnly:
            return answer == R::OK;
        case MsgBoxButtons::OKCancel:
            return answer == R::OK || answer == R::Cancel;
        case MsgBoxButtons::AbortRetryIgnore:
            return answer == R::Abort || answer == R::Retry || answer == R::Ignore;
        case MsgBoxButtons::YesNoCancel:
            return answer == R::Yes || answer == R::No || answer == R::Cancel;
        case MsgBoxButtons::YesNo:
            return answer == R::Yes || answer == R::No;
        case MsgBoxButtons::RetryCancel:
            return answer == R::Retry || answer == R::Cancel;
    }
    return false;
}

// Cancel is given whenever the set has it; otherwise YesNo gives No, AbortRetryIgnore gives Abort
// and OKOnly gives OK.
MsgBoxResult EscapeAnswer(MsgBoxButtons buttons) {
    switch (buttons) {
        case MsgBoxButtons::OKOnly:
            return MsgBoxResult::OK;
        case MsgBoxButtons::AbortRetryIgnore:
            return MsgBoxResult::Abort;
        case MsgBoxButtons::YesNo:
            return MsgBoxResult::No;
        case MsgBoxButtons::OKCancel:
        case MsgBoxButtons::YesNoCancel:
        case MsgBoxButtons::RetryCancel:
            return MsgBoxResult::Cancel;
    }
    return MsgBoxResult::Cancel;
}

bool NamesAFile(const std::string& path) {
    const std::filesystem::path named(path);
    // A path ending in a separator, such as "photos/", has an empty filename and is refused.
    if (named.filename().empty()) return false;
    std::error_code unreadable;
    // The error_code overload makes is_directory return false for a missing or unreadable path, so
    // such a path counts as a file; this lets a save dialog name a file not yet created.
    return !std::filesystem::is_directory(named, unreadable);
}

MsgBoxResult Dialogs::MsgBox(const std::string& text, MsgBoxButtons buttons, MsgBoxIcon icon,
                             const std::string& title, bool systemModal) {
    // The count rises before the message shows, and the guard's destructor lowers it even if
    // ShowMessage throws, so nested messages are counted correctly.
    ++m_messagesShown;
    struct Closed {
        int& shown;
        ~Closed() { --shown; }
    } closed{m_messagesShown};
    // An empty title is replaced by kApplicationTitle.
    return ShowMessage(
        {text, buttons, icon, title.empty() ? std::string(kApplicationTitle) : title, systemModal});
}

namespace {
std::optional<std::string> Named(std::optional<std::string> chosen) {
    // A folder chosen in the dialog becomes std::nullopt, the same result as a cancel.
    if (chosen && !NamesAFile(*chosen)) return std::nullopt;
    return chosen;
}
}  // namespace

std::optional<std::string> Dialogs::OpenFile(const FileDialogRequest& request) {
    return Named(ShowOpenFile(request));
}

std::optional<std::string> Dialogs::SaveFile(const FileDialogRequest& request) {
    return Named(ShowSaveFile(request));
}

}  // namespace platform
