// The effect, crowd and announcer sounds. None waits for its sound, none checks that the file
// exists: a clip that cannot play is not heard and the game goes on.
#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "playbyplay/PlayByPlay.h"
#include "playbyplay/Tables.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Vars.h"
#include "strategy/StealForm.h"

namespace playbyplay {

void PlayByPlay::PlayFile(platform::ClipChannel channel, std::string_view clip, int volume) {
    // Paths are joined to the program folder; with wait false the call returns at once.
    m_program.services.sound.PlayClip(channel, m_program.services.folder.Join(clip), /*wait=*/false, volume);
}

void PlayByPlay::PlayStrikeout() {
    Program& p = m_program;
    // chk_PBP gates the strikeout and walk sounds as well as the announcer's clips.
    if (p.forms.Get<options::OptionsForm>().chk_PBP.Ticked())
        p.services.sound.PlayWav(p.services.folder.Join(kStrikeWav));
}

void PlayByPlay::PlayWalk() {
    Program& p = m_program;
    if (p.forms.Get<options::OptionsForm>().chk_PBP.Ticked())
        p.services.sound.PlayWav(p.services.folder.Join(kWalkWav));
}

void PlayByPlay::PlayBallHitsMitt() {
    // Check11 gates the mitt and the bat clips on the effects channel.
    if (m_program.forms.Get<options::OptionsForm>().Check11.Ticked())
        PlayFile(platform::ClipChannel::Effects, kMittClip, kFullVolume);
}

void PlayByPlay::PlayCrackOfBat() {
    if (m_program.forms.Get<options::OptionsForm>().Check11.Ticked())
        PlayFile(platform::ClipChannel::Effects, kBatClip, kFullVolume);
}

// No option is checked: the chime always plays.
void PlayByPlay::PlayMessageSound() { PlayFile(platform::ClipChannel::Effects, kChimeClip, kFullVolume); }

void PlayByPlay::PlayCrowdNoise() {
    // The crowd loops at volume 30 whatever the options say.
    m_program.services.sound.StartLoop(m_program.services.folder.Join(kCrowdClip), kCrowdVolume);
}

void PlayByPlay::PlayHitReaction(std::string_view homeClip) {
    Program& p = m_program;
    if (!p.forms.Get<options::OptionsForm>().Check10.Ticked()) return;
    // The visitors get one clip for every kind of hit; only the home team's clip depends on the
    // hit. Any other TeamAtBat value plays nothing.
    if (p.vars.TeamAtBat == 1) {
        PlayFile(platform::ClipChannel::HitReactions, kVisitorHitClip, kHitReactionVolume);
    } else if (p.vars.TeamAtBat == 2) {
        PlayFile(platform::ClipChannel::HitReactions, homeClip, kHitReactionVolume);
    }
}

void PlayByPlay::PlaySingle() { PlayHitReaction(kSingleClip); }
void PlayByPlay::PlayDouble() { PlayHitReaction(kDoubleClip); }
void PlayByPlay::PlayTriple() { PlayHitReaction(kTripleClip); }
void PlayByPlay::PlayHomeRun() { PlayHitReaction(kHomeRunClip); }

void PlayByPlay::DiceRollSound() {
    Program& p = m_program;
    const options::OptionsForm& o = p.forms.Get<options::OptionsForm>();
    if (o.Check7.Ticked()) {
        // With Check7 ticked the roll goes to lbl_value_Click, and neither the steal timer nor the
        // dice sound starts.
        p.shell.lbl_value_Click();
        return;
    }
    // The steal dialog's dice roll whichever dialog rolls: a roll that ends with the steal dialog
    // hidden changes nothing.
    p.forms.Get<strategy::StealForm>().tmr_sombb1.Enabled = true;
    // chk_mute silences only the dice sound; the timer above is already running.
    if (!o.chk_mute.Ticked()) p.services.sound.PlayWav(p.services.folder.Join(kDiceWav));
}

// --- Announcer ---------------------------------------------------------------------------------

void PlayByPlay::PlayBaseOut(int runners, int outs) {
    if (!m_program.forms.Get<options::OptionsForm>().chk_PBP.Ticked()) return;
    // There is no range check: runners must be 0 to 3 and outs 0 to 2.
    PlayFile(platform::ClipChannel::Announcer, kBaseOutClips[runners][outs], kFullVolume);
}

std::string PlayByPlay::InningClip(int totalOuts, double homeScore, double visitorScore) {
    // Examples: 0 outs gives Top_1, 27 gives halves 9 and so Bottom_5, and 48 gives Top_9. Counts
    // that are not multiples of 3, such as 4, give no clip.
    if (totalOuts >= 0 && totalOuts <= kLastRegularTotalOuts && totalOuts % 3 == 0) {
        const int halves = totalOuts / 3;
        return std::string(halves % 2 == 0 ? "Top_" : "Bottom_") + std::to_string(halves / 2 + 1) + ".mp3";
    }
    // At 51 outs with the home team ahead there is no bottom of the ninth, so there is no clip.
    if (totalOuts == kBottomOfNinthTotalOuts && homeScore <= visitorScore) return "Bottom_9.mp3";
    return "";
}

// The pause holds every game timer and all input; the window still repaints meanwhile.
void PlayByPlay::AnnounceInningChange() {
    Program& p = m_program;
    if (!p.forms.Get<options::OptionsForm>().chk_PBP.Ticked()) return;
    // The outs and scores are read after the pause.
    p.services.scheduler.Sleep(kInningPauseMs);
    const shell::Main& m = p.forms.Get<shell::Main>();
    const double total = basic::Val(m.tb_TOTAL_OUTS.Text.get());
    // Only a whole number in the 16-bit range reaches the int cast; anything else gives no clip.
    const std::string clip =
        total == basic::Int(total) && total >= -32768 && total <= 32767
            ? InningClip(static_cast<int>(total), basic::Val(m.lbl_HomeScore.Caption.get()),
                         basic::Val(m.lbl_VisitorScore.Caption.get()))
            : std::string();
    if (clip.empty()) {
        // With no clip, any announcer clip still playing is stopped.
        p.services.sound.StopClip(platform::ClipChannel::Announcer);
        return;
    }
    // "\media\" + "Top_1.mp3" gives "\media\Top_1.mp3".
    PlayFile(platform::ClipChannel::Announcer, std::string(kMediaFolder) + clip, kFullVolume);
}

}  // namespace playbyplay
