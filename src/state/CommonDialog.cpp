/*
 * Shows a form's file dialogs through the platform. RequestOf copies the control's settings into a
 * request, and Take writes the chosen name back into FileName, or raises the cancel error when
 * CancelError is set. While cdlOFNCreatePrompt is set, ShowSave repeats the save dialog each time
 * the user refuses to create a file that does not exist yet, and reopens it at the refused name.
 */
#include "state/CommonDialog.h"

#include <filesystem>

#include "platform/Dialogs.h"
#include "platform/basic/Error.h"

namespace {

// cdlOFNCreatePrompt, tested as a bit so it can combine with other flags such as 2.
constexpr int kCreatePrompt = 8192;
// The title a save dialog shows when the caller sets none.
constexpr char kSaveTitle[] = "Save As";

platform::FileDialogRequest RequestOf(const CommonDialog& d) {
    platform::FileDialogRequest request;
    request.title = d.DialogTitle;
    request.filter = d.Filter;
    request.filterIndex = d.FilterIndex;
    request.initialFolder = d.InitDir;
    request.defaultExtension = d.DefaultExt;
    request.fileName = d.FileName;
    return request;
}

void Take(CommonDialog& d, const std::optional<std::string>& chosen) {
    if (chosen) {
        d.FileName = *chosen;
    } else if (d.CancelError) {
        basic::Raise(basic::kErrCancel);
    }
}

}  // namespace

void CommonDialog::ShowOpen(platform::Dialogs& dialogs) { Take(*this, dialogs.OpenFile(RequestOf(*this))); }

void CommonDialog::ShowSave(platform::Dialogs& dialogs) {
    platform::FileDialogRequest request = RequestOf(*this);
    for (;;) {
        const std::optional<std::string> chosen = dialogs.SaveFile(request);
        if (chosen && (Flags & kCreatePrompt) != 0) {
            std::error_code ignored;
            // If the existence check fails, exists reports false, so the create question is still
            // asked.
            if (!std::filesystem::exists(std::filesystem::path(*chosen), ignored)) {
                const std::string title = DialogTitle.empty() ? std::string(kSaveTitle) : DialogTitle;
                const platform::MsgBoxResult answer =
                    dialogs.MsgBox(*chosen + "\r\nThis file does not exist.\r\nDo you want to create it?",
                                   platform::MsgBoxButtons::YesNo, platform::MsgBoxIcon::Exclamation, title);
                if (answer != platform::MsgBoxResult::Yes) {
                    request.fileName = *chosen;
                    continue;
                }
            }
        }
        Take(*this, chosen);
        return;
    }
}
