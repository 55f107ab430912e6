// The common dialog control of a form: file-dialog settings kept between uses, shown through the
// platform's dialogs.
#pragma once

#include <string>

namespace platform {
class Dialogs;
}

// Not a drawn control: it has no place on its form. The caller sets the properties, shows the
// dialog and reads FileName back. A cancelled dialog, or one whose answer names no file (no name, a
// folder), leaves FileName as it was, unless CancelError is set, which raises error 32755 "Cancel
// was selected." instead.
class CommonDialog {
  public:
    std::string FileName;
    std::string InitDir;
    // "Description|pattern;pattern|Description|pattern".
    std::string Filter;
    int FilterIndex = 1;
    std::string DialogTitle;
    std::string DefaultExt;
    bool CancelError = false;
    // cdlOFNOverWritePrompt (2) and cdlOFNCreatePrompt (8192) are what the save dialog honours;
    // the desktop's save dialog always asks before replacing a file.
    int Flags = 0;

    void ShowOpen(platform::Dialogs& dialogs);
    // A save dialog; with cdlOFNCreatePrompt a name that does not exist yet is confirmed first,
    // and "No" goes back to the dialog.
    void ShowSave(platform::Dialogs& dialogs);
};
