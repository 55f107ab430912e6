/*
 * Shows notices in CustMsgBox and wires the keyboard and mouse handlers of the notice box and the
 * YES/NO box. ShowNotice changes only the parts of the box that the Notice sets, then blocks on a
 * modal show. The bind methods store lambdas that capture the box, and for the YES/NO box also
 * this object, by reference, so both must outlive the box's handlers. On the YES/NO box, a move
 * over the background greys both answers and a move over an answer whitens it. YES only closes the
 * box, while NO also clears the game state and sends the user back to the lineups.
 */
#include "shell/MessageBoxes.h"

#include "Program.h"
#include "platform/KeyState.h"
#include "platform/basic/Trap.h"
#include "shell/CustMsgBox.h"
#include "shell/CustMsgBoxBinary.h"
#include "shell/Tables.h"
#include "state/Main_ctrls.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace shell {

void MessageBoxes::ShowNotice(const Notice& notice) {
    CustMsgBox& box = m_program.forms.Get<CustMsgBox>();
    // Each optional part changes the box only when it is set, so unset parts keep whatever the box
    // already shows.
    if (!notice.title.empty()) box.Caption = notice.title;
    if (notice.alignment) box.Label1.Alignment = *notice.alignment;
    if (notice.raised) box.Label1.Top = kNoticeTopRaised;
    box.Label1.Caption = notice.text;
    box.Show(forms::vbModal);
}

void MessageBoxes::BindCustMsgBox(CustMsgBox& box) {
    // The box offers "CLOSE [E]": E and Escape close it like its close button.
    box.KeyDown = [&box](int& key, int) {
        // The key is taken by reference but is left unchanged, so the keystroke is not swallowed
        // here.
        if (key == platform::vbKeyE || key == platform::vbKeyEscape) box.Unload();
    };
}

void MessageBoxes::BindCustMsgBoxBinary(CustMsgBoxBinary& box) {
    box.MouseMove = [this, &box](int, int, float, float) { Binary_Form_MouseMove(box); };
    box.lbl_Yes.Click = [this, &box] { lbl_Yes_Click(box); };
    box.lbl_Yes.MouseMove = [this, &box](int, int, float, float) { lbl_Yes_MouseMove(box); };
    box.lbl_No.Click = [this, &box] { lbl_No_Click(box); };
    box.lbl_No.MouseMove = [this, &box](int, int, float, float) { lbl_No_MouseMove(box); };
}

void MessageBoxes::Binary_Form_MouseMove(CustMsgBoxBinary& box) {
    basic::Trap(m_program.errorReport, std::string(codes::kBinaryBackgroundMove), [&] {
        // This undoes the white highlight that the answers' own move handlers set, so an answer
        // stays white only while the pointer is over it.
        box.lbl_Yes.BackColor = CustMsgBoxBinary::kAnswerGrey;
        box.lbl_No.BackColor = CustMsgBoxBinary::kAnswerGrey;
    });
}

void MessageBoxes::lbl_Yes_Click(CustMsgBoxBinary& box) {
    basic::Trap(m_program.errorReport, std::string(codes::kBinaryYes), [&] {
        box.lbl_Yes.BackColor = forms::vbWhite;
        box.Unload();
    });
}

void MessageBoxes::lbl_Yes_MouseMove(CustMsgBoxBinary& box) {
    basic::Trap(m_program.errorReport, std::string(codes::kBinaryYesMove),
                [&] { box.lbl_Yes.BackColor = forms::vbWhite; });
}

void MessageBoxes::lbl_No_Click(CustMsgBoxBinary& box) {
    basic::Trap(m_program.errorReport, std::string(codes::kBinaryNo), [&] {
        // The box is gone before the lineups window opens. The modal show below returns only once
        // that window is closed, and only then are the pitchers enabled.
        box.Unload();
        // The value "0" makes the game-state test that compares this text with 1 fail, so no game
        // counts as under way.
        m_program.forms.Get<Main_ctrls>().tb_GameInProgress.Text = "0";
        // Back to the lineups before the caller goes on.
        m_program.forms.Get<teams::PlayerDataForm>().Show(forms::vbModal);
        m_program.teams.Enable_Pitchers();
    });
}

void MessageBoxes::lbl_No_MouseMove(CustMsgBoxBinary& box) {
    basic::Trap(m_program.errorReport, std::string(codes::kBinaryNoMove),
                [&] { box.lbl_No.BackColor = forms::vbWhite; });
}

}  // namespace shell
