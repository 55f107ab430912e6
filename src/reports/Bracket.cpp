// The "Tournament" tab: a 16-team bracket kept by hand, with its file.
#include <vector>

#include "Program.h"
#include "platform/basic/Trap.h"
#include "reports/BracketFile.h"
#include "reports/Form1.h"
#include "reports/Reports.h"
#include "reports/Tables.h"

namespace reports {

namespace {

// The 31 labels in the file's order.
std::vector<forms::Label*> BracketLabels(Form1& f) {
    std::vector<forms::Label*> labels;
    for (forms::Array<forms::Label>* round :
         {&f.lbl_Team, &f.lbl_TeamRnd2, &f.lbl_TeamRnd3, &f.lbl_TeamRnd4}) {
        for (const auto& [index, label] : *round) labels.push_back(label.get());
    }
    labels.push_back(&f.lbl_Champ);
    return labels;
}

}  // namespace

void Reports::ReadPlayoffData() {
    Program& p = m_program;
    const std::vector<std::string> captions = ReadBracket(p.services.folder.Join(kBracketFile));
    const std::vector<forms::Label*> labels = BracketLabels(Window());
    for (std::size_t i = 0; i < captions.size() && i < labels.size(); ++i) labels[i]->Caption = captions[i];
}

void Reports::WritePlayoffData() {
    Program& p = m_program;
    Form1& f = Window();
    f.Hide();
    // A bracket that cannot be written (no gamedata folder, a read-only file) is said so; the
    // window comes back and the captions stay as they are.
    basic::Trap(p.errorReport, tags::kWritePlayoffData, [&] {
        std::vector<std::string> captions;
        for (const forms::Label* label : BracketLabels(f)) captions.push_back(label->Caption);
        WriteBracket(p.services.folder.Join(kBracketFile), captions);
    });
    f.Show();
}

void Reports::BracketClick(forms::Label& label, bool finalist) {
    Form1& f = Window();
    if (m_program.services.keys.AsyncKeyState(platform::vbKeyControl) != 0)
        f.tb_Team.Text = label.Caption.get();
    if (finalist) WritePlayoffData();
}

void Reports::BracketDblClick(forms::Label& label) {
    Form1& f = Window();
    label.Caption = f.tb_Team.Text.get();
    f.tb_Team.Text = "";
    WritePlayoffData();
}

void Reports::cmd_Reset_Click() {
    Program& p = m_program;
    if (p.services.dialogs.MsgBox(std::string(kAskResetBracket), platform::MsgBoxButtons::YesNo,
                                  platform::MsgBoxIcon::None,
                                  std::string(kQuestionTitle)) != platform::MsgBoxResult::Yes)
        return;
    for (forms::Label* label : BracketLabels(Window())) label->Caption = "";
    WritePlayoffData();
}

}  // namespace reports
