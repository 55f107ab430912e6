/*
 * Handles the About box's events. Bind routes the form's load, button clicks and label mouse
 * events to these handlers. The handlers fill the captions from the program's constant tables,
 * report that there is no system information program, and open the web page from the link label.
 */
#include "shell/AboutBox.h"

#include <string>

#include "Program.h"
#include "platform/basic/Trap.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "shell/frmAbout.h"

namespace shell {

// Each handler captures this, so the AboutBox has to outlive the form it is bound to.
void AboutBox::Bind(frmAbout& box) {
    box.Load = [this] { Form_Load(); };
    box.cmdOK.Click = [this] { cmdOK_Click(); };
    box.cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
    // The event's four arguments are dropped: any move over the label sets the hand cursor.
    box.Label1.MouseMove = [this](int, int, float, float) { Label1_MouseMove(); };
    box.Label1.Click = [this] { Label1_Click(); };
}

void AboutBox::Form_Load() {
    m_program.shell.CenterAllForms();
    frmAbout& box = m_program.forms.Get<frmAbout>();
    const std::string title(kProgramTitle);
    box.Caption = "About " + title;
    // With major 1, minor 2 and revision 3, the label reads "Version 1.2.3 " followed by the file
    // description.
    box.lblVersion.Caption = "Version " + std::to_string(kVersionMajor) + "." +
                             std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision) + " " +
                             std::string(kFileDescription);
    box.lblTitle.Caption = title;
    // The parts are joined with no separator added, so any spacing has to come from the constants
    // themselves.
    box.lblDescription.Caption = std::string(kDescription1) + std::string(kDescription2) +
                                 std::string(kDescription3) + std::string(kStatisticsSite);
}

void AboutBox::cmdOK_Click() { m_program.forms.Unload<frmAbout>(); }

void AboutBox::StartSysInfo() {
    // There is no system information program to start on this platform.
    m_program.services.dialogs.MsgBox(std::string(kSysInfoUnavailable));
}

void AboutBox::Label1_MouseMove() {
    m_program.shell.SetMouseCursor(m_program.forms.Get<frmAbout>().Label1, kHandCursor);
}

void AboutBox::Label1_Click() {
    m_program.services.shell.Open(std::string(kWebAddress));
    // The box unloads right after the open request is made.
    m_program.forms.Unload<frmAbout>();
}

}  // namespace shell
