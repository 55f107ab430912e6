// The platform's standard dialogs: message box, open and save file, colour, font and printer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The title a message box gets when its caller gives none.
inline constexpr char kApplicationTitle[] = "Kelvane Baseball";

// Button sets, numbered as the message box style numbers them.
enum class MsgBoxButtons {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
// Icons, numbered as the message box style numbers them.
enum class MsgBoxIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
// The answer: the number of the button the user pressed (vbOK = 1 ... vbNo = 7).
enum class MsgBoxResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The first button of a set (the default one) and whether `answer` is one of the set's buttons.
MsgBoxResult FirstButton(MsgBoxButtons buttons);
bool HasButton(MsgBoxButtons buttons, MsgBoxResult answer);
// The answer of a box closed without a button (its Escape key, its own close button): OK of a
// notice, No of a yes-or-no question, Cancel where the box has it, Abort of Abort/Retry/Ignore.
// Never a "Yes" nobody gave.
MsgBoxResult EscapeAnswer(MsgBoxButtons buttons);

struct MessageBoxRequest {
    std::string text;  // lines separated by CR LF
    MsgBoxButtons buttons = MsgBoxButtons::OKOnly;
    MsgBoxIcon icon = MsgBoxIcon::None;
    std::string title;  // never empty: MsgBox puts in the application title
    bool systemModal = false;
};

// An open or save file dialog as the common dialog control is set up for it.
struct FileDialogRequest {
    std::string title;
    // "Description|pattern;pattern|Description|pattern", e.g. "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg".
    std::string filter;
    int filterIndex = 1;  // 1-based, as the control counts
    std::filesystem::path initialFolder;
    std::string defaultExtension;  // without the dot, e.g. "klv"
    std::string fileName;          // the name offered first (the control remembers the last one)
};

// A font as the font dialog shows and returns it. The colour is a Windows colour number (BGR); the
// desktop's font dialog has no colour choice, so it comes back as it went in.
struct FontChoice {
    std::string name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::int32_t color = 0;

    bool operator==(const FontChoice&) const = default;
};

// Whether a file dialog's answer names a file: an empty name, a name ending in a separator and a
// folder name none.
bool NamesAFile(const std::string& path);

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A modal message box; waits for the answer. An empty title becomes the application title.
    MsgBoxResult MsgBox(const std::string& text, MsgBoxButtons buttons = MsgBoxButtons::OKOnly,
                        MsgBoxIcon icon = MsgBoxIcon::None, const std::string& title = "",
                        bool systemModal = false);
    // Whether a message box is up. Its own event loop goes on running the timers, and on the
    // desktop whatever else the player can still reach, while the code that raised it waits.
    bool MessageShown() const { return m_messagesShown > 0; }

    // The chosen file's full path; std::nullopt when the user cancelled, or answered with no file
    // (see NamesAFile), which leaves nothing to open, ask about or write.
    std::optional<std::string> OpenFile(const FileDialogRequest& request);
    std::optional<std::string> SaveFile(const FileDialogRequest& request);
    // The chosen colour as a Windows colour number (BGR); `initial` may be a system colour.
    virtual std::optional<std::int32_t> ChooseColor(std::int32_t initial) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial) = 0;
    // The printer dialog (no page range); true when the user chose to print. The Printer prints
    // with the settings chosen here.
    virtual bool ShowPrinter() = 0;

  protected:
    virtual MsgBoxResult ShowMessage(const MessageBoxRequest& request) = 0;
    // The file dialogs as the player answers them, a folder or no name at all included.
    virtual std::optional<std::string> ShowOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ShowSaveFile(const FileDialogRequest& request) = 0;

  private:
    int m_messagesShown = 0;
};

}  // namespace platform
