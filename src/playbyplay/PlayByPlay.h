// Play-by-play, replay log and sounds: the results ticker and the finishing step of every play, the
// on-field result box, the steal's ticker entry, the game replay file, and the announcer, crowd and
// effect sounds.
#pragma once

#include <string>
#include <string_view>

#include "platform/Sound.h"
#include "platform/basic/FunctionRef.h"
#include "playbyplay/ReplayFile.h"

class Program;

namespace playbyplay {

struct BoxCase;
struct ReplayPlay;

// The procedures of the game screen that tell a play and make its sounds. The game screen binds
// the total outs box and the replay switches to the ones below.
class PlayByPlay {
  public:
    explicit PlayByPlay(Program& program) : m_program(program) {}
    PlayByPlay(const PlayByPlay&) = delete;
    PlayByPlay& operator=(const PlayByPlay&) = delete;

    // --- Results ticker ---
    // Once per play: the play line, the half-inning banner and summary, the result box, the
    // statistics and the next batter; ends in the finishing step.
    void ResultsTicker();
    // The finishing step: the field back at rest, the error lines, the ticker box, "Next Up...";
    // "Next Up..." comes back even when a step of it fails.
    void ResultsTickerFinalize();
    // A resolved steal attempt: its line, the half inning closed at a third out, the stolen base.
    void ResultsTicker_StolenBase();

    // --- Game replay file ---
    // The row of the plate appearance, once: the move codes its play procedures recorded.
    void GameReplayData();
    // The row of a play that moves one man on base between plate appearances' rows (a steal, the
    // extra base of a stretched hit): `move` is his code, `fromBase` (1 to 3) the base he left.
    void ReplayRunnerRow(std::string_view result, int fromBase, std::string_view move,
                         const std::string& outsBefore, const std::string& text);
    // The half inning under way has ended: its banner row goes before the next play's row.
    void ReplayBannerDue();
    // The end-of-game rules run once the play's finishing step is over (a walk-off hit or walk, a
    // stretched home run): a game they end gets its FINAL row here, as no finishing step is left
    // to write it.
    void EndOfGameAfterFinish();
    // The header row, from "Next Up..." before the first plate appearance of a game.
    void WriteReplayHeader();
    void cb_GameReplay_Click();
    void mnuGameReplay_Click();

    // --- Effect and crowd sounds ---
    void PlayStrikeout();
    void PlayWalk();
    void PlayBallHitsMitt();
    void PlayCrackOfBat();
    void PlayMessageSound();
    void PlayCrowdNoise();
    void PlaySingle();
    void PlayDouble();
    void PlayTriple();
    void PlayHomeRun();
    void DiceRollSound();

    // --- Announcer ---
    void Play0on0out() { PlayBaseOut(0, 0); }
    void Play0on1out() { PlayBaseOut(0, 1); }
    void Play0on2out() { PlayBaseOut(0, 2); }
    void Play1on0out() { PlayBaseOut(1, 0); }
    void Play1on1out() { PlayBaseOut(1, 1); }
    void Play1on2out() { PlayBaseOut(1, 2); }
    void Play2on0out() { PlayBaseOut(2, 0); }
    void Play2on1out() { PlayBaseOut(2, 1); }
    void Play2on2out() { PlayBaseOut(2, 2); }
    void Play3on0out() { PlayBaseOut(3, 0); }
    void Play3on1out() { PlayBaseOut(3, 1); }
    void Play3on2out() { PlayBaseOut(3, 2); }
    // The clip of a count of runners on base (0 to 3) and an out count (0 to 2).
    void PlayBaseOut(int runners, int outs);
    void AnnounceInningChange();
    void tb_TOTAL_OUTS_Change() { AnnounceInningChange(); }

    // The inning clip for a total-outs value, "" when none applies ("Top_1.mp3" for 0).
    static std::string InningClip(int totalOuts, double homeScore, double visitorScore);

  private:
    // Ticker steps.
    std::string HomerTag();
    // The finishing step's work, inside its guard.
    void FinishPlay();
    void AppendHalfInningSummary();
    void StretchOffers();
    void ShowOnFieldResult(const std::string& homerTag);
    void ApplyBoxCase(const BoxCase& box, const std::string& text, int zoneMarker);
    void WriteFinalRow();
    // Any banner due, then the play's row.
    void WriteReplayPlay(const ReplayPlay& play);
    // Runs a step after the play's finish; a game over by then gets its FINAL row, once.
    void FinalRowIfItEnds(basic::FunctionRef<void()> step);
    // The header row, after saying so when the pairing's name was shortened for its file; false
    // when it could not be written.
    bool AppendReplayHeader(const ReplayFile::Name& name);
    // Appends one row to the pairing's file, after the header when the file needs one first
    // (ReplayFile::NeedsHeader).
    void AppendReplayRow(const std::string& row, std::string_view code);
    // Appends one row to `name`'s file; a failure is reported and stops the recording, the play
    // goes on, and false says so.
    bool AppendTo(const ReplayFile::Name& name, const std::string& row, std::string_view code);

    // Sounds.
    void PlayFile(platform::ClipChannel channel, std::string_view clip, int volume);
    void PlayHitReaction(std::string_view homeClip);

    Program& m_program;
};

}  // namespace playbyplay
