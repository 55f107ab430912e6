// The flow's file: the base-state log, a CSV file in the game data folder.
#include <filesystem>

#include "Program.h"
#include "flow/Flow.h"
#include "flow/Tables.h"
#include "platform/TextFile.h"
#include "playbyplay/ReplayFile.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"

namespace flow {

namespace {

bool Visible(const forms::Label& label) { return label.Visible.get(); }

}  // namespace

void Flow::MenOnBase() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (m.chk_BaseState.Ticked()) {
        const std::string_view code =
            BaseStateCode(Visible(m.lbl_1Brunner), Visible(m.lbl_2Brunner), Visible(m.lbl_3Brunner));
        p.vars.BaseStateLine =
            std::string(code) + "," + playbyplay::ReplayFile::Field(m.fra_RangeData[0].Caption.get());
    }
    RecordBaseState();
}

void Flow::RecordBaseState() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    // The line is emptied whatever the write does, so a failed write never carries over.
    const std::string line = p.vars.BaseStateLine;
    p.vars.BaseStateLine.clear();
    if (!m.chk_BaseState.Ticked()) return;
    const std::filesystem::path file = p.services.folder.Join(kGameDataFolder) / std::string(kBaseStateFile);
    platform::TextFile::AppendLine(file, line + "," + playbyplay::ReplayFile::Field(m.Text1[1].Text.get()));
}

}  // namespace flow
