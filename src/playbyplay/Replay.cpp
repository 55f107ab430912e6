// The game replay file's writers and its recording switch.
#include <exception>
#include <filesystem>

#include "Program.h"
#include "platform/basic/Trap.h"
#include "playbyplay/PlayByPlay.h"
#include "playbyplay/ReplayFile.h"
#include "playbyplay/Tables.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "stats/StatsForm.h"

namespace playbyplay {

namespace {

ReplayFile::Name PairingName(Program& p) {
    const stats::StatsForm& stats = p.forms.Get<stats::StatsForm>();
    const std::filesystem::path gamedata = p.services.folder.Join(kReplayFolder);
    return ReplayFile::NameFor(gamedata, stats.lbl_VisTeam.Caption.get(), stats.lbl_HomeTeam.Caption.get(),
                               ReplayFile::NameLimit(gamedata));
}

// The batter's move code the result implies, or the code the play procedure recorded.
std::string BatterCode(const Vars& v, int errorBases, std::string code) {
    if (v.PlayResult == "Single") code = "b_1";
    if (v.PlayResult == "Double") code = "b_2";
    if (v.PlayResult == "Triple") code = "b_3";
    if (v.PlayResult == "HOME RUN!") code = "b_H";
    if (v.HitBarText == "BB") code = "b_1";
    if (v.HitBarText == "K") code = "b_0";
    if (v.PlayResult == "Flyball") code = errorBases == 1 ? "b_0E1" : errorBases == 2 ? "b_0E2" : "b_0";
    if (v.PlayResult == "Popfly") code = errorBases == 1 ? "b_0E1" : "b_0";
    return code;
}

}  // namespace

void PlayByPlay::AppendReplayRow(const std::string& row, std::string_view code) {
    const ReplayFile::Name name = PairingName(m_program);
    // A recording switched on after "Next Up..." has brought up the batter, or a loaded game's, may
    // find a file with no line yet or one that ends with another game's FINAL row: the header goes
    // before the first row, as in a file started at "Next Up...".
    if (ReplayFile::NeedsHeader(name.path) && !AppendReplayHeader(name)) return;
    AppendTo(name, row, code);
}

bool PlayByPlay::AppendTo(const ReplayFile::Name& name, const std::string& row, std::string_view code) {
    Program& p = m_program;
    const bool written =
        basic::Trap(p.errorReport, std::string(code), [&] { ReplayFile::Append(name.path, row); });
    if (written) return true;
    // One report is enough: recording stops, so the next plays are not interrupted again.
    shell::Main& m = p.forms.Get<shell::Main>();
    if (m.cb_GameReplay.Ticked()) m.cb_GameReplay.Value = forms::vbUnchecked;
    m.mnuGameReplay.Checked = false;
    return false;
}

void PlayByPlay::GameReplayData() {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (!m.mnuGameReplay.Checked || m.ReplayReady != 1) return;
    // A plate appearance has one row: a stretched hit writes its own before the hit's base move.
    if (!v.ReplayRowDone) {
        v.ReplayRowDone = true;
        m.ReplayMoves[0] = BatterCode(v, m.ErrorBases, m.ReplayMoves[0]);
        ReplayPlay play;
        play.pitcher = m.Text2[0].Text.get();
        play.outsBefore = m.tb_OutsAdjust.Text.get();
        play.result = v.PlayResult + " " + v.HitZone;
        play.batter = m.Text1[0].Text.get();
        play.moves = {m.ReplayMoves[3], m.ReplayMoves[2], m.ReplayMoves[1], m.ReplayMoves[0]};
        play.text = v.PopupComment + v.PlayText;
        // A misplayed grounder has no play line of its own: its error line tells it.
        if (play.text.empty()) play.text = v.GroundErrorLine;
        WriteReplayPlay(play);
    }
    for (std::string& move : m.ReplayMoves) move.clear();
}

void PlayByPlay::ReplayRunnerRow(std::string_view result, int fromBase, std::string_view move,
                                 const std::string& outsBefore, const std::string& text) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (!m.mnuGameReplay.Checked) return;
    // A steal before the first pitch of the run opens the rows as the first at-bat would.
    m.ReplayReady = 1;
    ReplayPlay play;
    play.pitcher = m.Text2[0].Text.get();
    play.outsBefore = outsBefore;
    play.result = std::string(result);
    play.batter = m.Text1[0].Text.get();
    // The codes run from the man on third to the batter.
    play.moves[static_cast<std::size_t>(3 - fromBase)] = std::string(move);
    play.text = text;
    WriteReplayPlay(play);
}

void PlayByPlay::WriteReplayPlay(const ReplayPlay& play) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    if (!m.PendingReplayBanner.empty()) AppendReplayRow(ReplayFile::BannerRow(m.PendingReplayBanner), "");
    if (m.mnuGameReplay.Checked) AppendReplayRow(ReplayFile::PlayRow(play), "");
    m.PendingReplayBanner.clear();
}

// Every game gets its header once: at the first "Next Up..." of each game, whose play-by-play is
// still empty, and in a file that has no line yet or ends with a finished game, so a recording
// switched on in mid-game (or in a loaded game) starts with one. A game under way is known by its
// play-by-play alone: a first plate appearance that the manager ended without a pitch (an
// intentional walk) has told its play but started no at-bat.
void PlayByPlay::WriteReplayHeader() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (!m.mnuGameReplay.Checked) return;
    const ReplayFile::Name name = PairingName(p);
    if (!p.vars.TickerText.empty() && !ReplayFile::NeedsHeader(name.path)) return;
    AppendReplayHeader(name);
}

bool PlayByPlay::AppendReplayHeader(const ReplayFile::Name& name) {
    Program& p = m_program;
    const stats::StatsForm& stats = p.forms.Get<stats::StatsForm>();
    if (name.shortened) {
        p.services.dialogs.MsgBox(std::string(kLongReplayNameStart) + stats.lbl_VisTeam.Caption.get() +
                                      std::string(kLongReplayNameAnd) + stats.lbl_HomeTeam.Caption.get() +
                                      std::string(kLongReplayNameMiddle) + name.path.filename().string() +
                                      std::string(kLongReplayNameEnd),
                                  platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information);
    }
    return AppendTo(name,
                    ReplayFile::HeaderRow(stats.lbl_VisTeam.Caption.get(), stats.lbl_HomeTeam.Caption.get()),
                    codes::kReplayHeader);
}

void PlayByPlay::WriteFinalRow() {
    Vars& v = m_program.vars;
    if (v.FinalRowDone) return;
    v.FinalRowDone = true;
    AppendReplayRow(ReplayFile::FinalRow(), "");
}

void PlayByPlay::EndOfGameAfterFinish() {
    FinalRowIfItEnds([&] { m_program.scoring.EndOfGame(); });
}

void PlayByPlay::FinalRowIfItEnds(basic::FunctionRef<void()> step) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    step();
    if (m.lbl_GameOver.Visible && m.mnuGameReplay.Checked) WriteFinalRow();
}

void PlayByPlay::cb_GameReplay_Click() { mnuGameReplay_Click(); }

void PlayByPlay::mnuGameReplay_Click() {
    forms::Menu& item = m_program.forms.Get<shell::Main>().mnuGameReplay;
    item.Checked = !item.Checked;
}

}  // namespace playbyplay
