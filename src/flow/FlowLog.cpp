// The flow's files: the base-state log and the game replay file's header line, both CSV files in
// the game data folder.
#include <filesystem>

#include "Program.h"
#include "flow/Flow.h"
#include "flow/Tables.h"
#include "platform/TextFile.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"

namespace flow {

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string SafeFileName(const std::string& name) {
    std::string safe;
    for (char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool reserved = byte < 32 || std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
        safe += reserved ? '_' : ch;
    }
    if (safe.find_first_not_of('.') == std::string::npos) safe = "_" + safe;
    return safe;
}

namespace {

bool Ticked(const forms::CheckBox& box) { return box.Value.get() == forms::vbChecked; }

bool Visible(const forms::Label& label) { return label.Visible.get(); }

}  // namespace

void Flow::MenOnBase() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (Ticked(m.chk_BaseState)) {
        const std::string_view code =
            BaseStateCode(Visible(m.lbl_1Brunner), Visible(m.lbl_2Brunner), Visible(m.lbl_3Brunner));
        p.vars.BaseStateLine = std::string(code) + "," + CsvField(m.fra_RangeData[0].Caption);
    }
    RecordBaseState();
}

void Flow::RecordBaseState() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    // The line is emptied whatever the write does, so a failed write never carries over.
    const std::string line = p.vars.BaseStateLine;
    p.vars.BaseStateLine.clear();
    if (!Ticked(m.chk_BaseState)) return;
    const std::filesystem::path file = p.services.folder.Join(kGameDataFolder) / std::string(kBaseStateFile);
    platform::TextFile::AppendLine(file, line + "," + CsvField(m.Text1[1].Text));
}

std::string Flow::ReplayFileName() const {
    const stats::StatsForm& statistics = m_program.forms.Get<stats::StatsForm>();
    return SafeFileName(statistics.lbl_VisTeam.Caption.get() + std::string(kReplayJoin) +
                        statistics.lbl_HomeTeam.Caption.get() + std::string(kReplayExtension));
}

// The header goes into a replay file that has none yet, also when the replay is switched on
// after the first plate appearance; a file that already has lines keeps them as they are.
void Flow::WriteReplayHeader() {
    Program& p = m_program;
    const std::filesystem::path file = p.services.folder.Join(kGameDataFolder) / ReplayFileName();
    if (!p.forms.Get<shell::Main>().mnuGameReplay.Checked) return;
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && std::filesystem::file_size(file, ec) > 0 && !ec) return;
    const stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    std::string header;
    for (int i = 0; i < 9; ++i) header += " ,";
    header +=
        CsvField(statistics.lbl_VisTeam.Caption) + "," + CsvField(statistics.lbl_HomeTeam.Caption) + ",";
    platform::TextFile::AppendLine(file, header);
}

}  // namespace flow
