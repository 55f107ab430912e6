// Dialogs for tests: every call is recorded, answers come from per-kind scripts.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Dialogs.h"

namespace platform {

enum class DialogKind { Message, OpenFile, SaveFile, Color, Font, Printer };

// One dialog as it was shown.
struct DialogCall {
    DialogKind kind = DialogKind::Message;
    // Message boxes: the text and the effective title (application title when none was given);
    // file dialogs: the dialog title.
    std::string text;
    std::string title;
    MsgBoxButtons buttons = MsgBoxButtons::OKOnly;
    MsgBoxIcon icon = MsgBoxIcon::None;
    bool systemModal = false;
    std::optional<FileDialogRequest> file;
    std::int32_t initialColor = 0;
    std::optional<FontChoice> initialFont;
};

// Answers are taken from the front of each kind's queue. With an empty queue a message box
// answers its first button (or the default answer set for it when the box has that button), and
// every other dialog is cancelled. An answer a box does not offer throws std::logic_error, as
// that is a mistake in the test's script.
class ScriptedDialogs : public Dialogs {
  public:
    void QueueAnswer(MsgBoxResult answer) { m_answers.push_back(answer); }
    void QueueOpenFile(std::optional<std::string> path) { m_openFiles.push_back(std::move(path)); }
    void QueueSaveFile(std::optional<std::string> path) { m_saveFiles.push_back(std::move(path)); }
    void QueueColor(std::optional<std::int32_t> color) { m_colors.push_back(color); }
    void QueueFont(std::optional<FontChoice> font) { m_fonts.push_back(std::move(font)); }
    void QueuePrinter(bool print) { m_printers.push_back(print); }
    // The answer of unscripted message boxes that have this button (e.g. No for every question).
    void SetDefaultAnswer(std::optional<MsgBoxResult> answer) { m_defaultAnswer = answer; }
    // Runs while each message box is shown, before it is answered: what the player's time in front
    // of it lets happen, such as the program's timers ticking in the box's own event loop.
    void WhileShown(std::function<void(const DialogCall&)> action) { m_whileShown = std::move(action); }

    const std::vector<DialogCall>& Calls() const { return m_calls; }
    std::vector<DialogCall> Messages() const;
    // The last message box shown; std::nullopt when none was.
    std::optional<DialogCall> LastMessage() const;
    void ClearCalls() { m_calls.clear(); }

    std::optional<std::int32_t> ChooseColor(std::int32_t initial) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
    bool ShowPrinter() override;

  protected:
    MsgBoxResult ShowMessage(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowOpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> ShowSaveFile(const FileDialogRequest& request) override;

  private:
    std::vector<DialogCall> m_calls;
    std::deque<MsgBoxResult> m_answers;
    std::deque<std::optional<std::string>> m_openFiles;
    std::deque<std::optional<std::string>> m_saveFiles;
    std::deque<std::optional<std::int32_t>> m_colors;
    std::deque<std::optional<FontChoice>> m_fonts;
    std::deque<bool> m_printers;
    std::optional<MsgBoxResult> m_defaultAnswer;
    std::function<void(const DialogCall&)> m_whileShown;
};

}  // namespace platform
