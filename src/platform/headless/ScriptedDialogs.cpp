/*
 * Records every dialog the program shows as a DialogCall and answers it from the matching queue
 * through Take. When a queue is used up, the dialog falls back to cancel or false. Message boxes
 * go further: the WhileShown action runs first, and then the answer is checked against the box's
 * buttons.
 */
#include "platform/headless/ScriptedDialogs.h"

#include <stdexcept>

namespace platform {

namespace {

// The front of a script, or `fallback` when the script is used up.
template <typename T>
T Take(std::deque<T>& script, T fallback) {
    // An empty script yields fallback without touching the queue, so later dialogs keep getting
    // it.
    if (script.empty()) return fallback;
    T front = std::move(script.front());
    script.pop_front();
    return front;
}

// An open and a save dialog record the same: their kind, title and whole request.
DialogCall FileCall(DialogKind kind, const FileDialogRequest& request) {
    DialogCall call;
    call.kind = kind;
    call.title = request.title;
    call.file = request;
    return call;
}

}  // namespace

std::vector<DialogCall> ScriptedDialogs::Messages() const {
    std::vector<DialogCall> messages;
    for (const DialogCall& call : m_calls) {
        // The calls keep their order, filtered to message boxes.
        if (call.kind == DialogKind::Message) messages.push_back(call);
    }
    return messages;
}

std::optional<DialogCall> ScriptedDialogs::LastMessage() const {
    // Walks from the end so the most recent message box wins.
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
        if (it->kind == DialogKind::Message) return *it;
    }
    return std::nullopt;
}

MsgBoxResult ScriptedDialogs::ShowMessage(const MessageBoxRequest& request) {
    DialogCall call;
    call.kind = DialogKind::Message;
    call.text = request.text;
    call.title = request.title;
    call.buttons = request.buttons;
    call.icon = request.icon;
    call.systemModal = request.systemModal;
    // Recorded before WhileShown runs, so the action, and any dialogs it opens, see this box
    // already in Calls.
    m_calls.push_back(call);
    if (m_whileShown) m_whileShown(call);

    // The fallback is the box's first button unless a default answer is set and this box offers
    // it; with default No, a box without No still answers its first button.
    MsgBoxResult fallback = FirstButton(request.buttons);
    if (m_defaultAnswer && HasButton(request.buttons, *m_defaultAnswer)) fallback = *m_defaultAnswer;
    const MsgBoxResult answer = Take(m_answers, fallback);
    // Applies to scripted answers too, so a queued answer the box does not offer throws instead of
    // being returned.
    if (!HasButton(request.buttons, answer)) {
        throw std::logic_error("scripted answer " + std::to_string(static_cast<int>(answer)) +
                               " is not a button of the message box \"" + request.text + "\"");
    }
    return answer;
}

std::optional<std::string> ScriptedDialogs::ShowOpenFile(const FileDialogRequest& request) {
    m_calls.push_back(FileCall(DialogKind::OpenFile, request));
    return Take(m_openFiles, std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::ShowSaveFile(const FileDialogRequest& request) {
    m_calls.push_back(FileCall(DialogKind::SaveFile, request));
    return Take(m_saveFiles, std::optional<std::string>());
}

std::optional<std::int32_t> ScriptedDialogs::ChooseColor(std::int32_t initial) {
    DialogCall call;
    call.kind = DialogKind::Color;
    call.initialColor = initial;
    m_calls.push_back(call);
    return Take(m_colors, std::optional<std::int32_t>());
}

std::optional<FontChoice> ScriptedDialogs::ChooseFont(const FontChoice& initial) {
    DialogCall call;
    call.kind = DialogKind::Font;
    call.initialFont = initial;
    m_calls.push_back(call);
    return Take(m_fonts, std::optional<FontChoice>());
}

bool ScriptedDialogs::ShowPrinter() {
    DialogCall call;
    call.kind = DialogKind::Printer;
    m_calls.push_back(call);
    return Take(m_printers, false);
}

}  // namespace platform
