// The program's own message boxes: the notice box CustMsgBox and the YES/NO box CustMsgBoxBinary.
#pragma once

#include <optional>
#include <string>

class Program;

namespace shell {

class CustMsgBox;
class CustMsgBoxBinary;

// A notice for the message box. Without a title the box keeps its blank one; without an
// alignment the text stays centred at its design place; `raised` moves the text up to 480 twips.
struct Notice {
    std::string text{};  // lines separated by CR LF
    std::string title{};
    std::optional<int> alignment{};
    bool raised = false;
};

class MessageBoxes {
  public:
    explicit MessageBoxes(Program& program) : m_program(program) {}

    // Shows the notice modal; returns when the user has closed the box.
    void ShowNotice(const Notice& notice);

    void BindCustMsgBox(CustMsgBox& box);
    void BindCustMsgBoxBinary(CustMsgBoxBinary& box);

    // The YES/NO box's handlers; each answer does its own work before the caller resumes.
    void Binary_Form_MouseMove(CustMsgBoxBinary& box);
    void lbl_Yes_Click(CustMsgBoxBinary& box);
    void lbl_Yes_MouseMove(CustMsgBoxBinary& box);
    void lbl_No_Click(CustMsgBoxBinary& box);
    void lbl_No_MouseMove(CustMsgBoxBinary& box);

  private:
    Program& m_program;
};

}  // namespace shell
