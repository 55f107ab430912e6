#include "state/CommonDialog.h"

#include "platform/Dialogs.h"
#include "platform/basic/Error.h"

namespace {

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
