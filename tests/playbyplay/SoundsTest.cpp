/*
 * Checks the sound layer calls that each PlayByPlay sound procedure makes, as recorded by
 * p.io.sound and read back through sounds(). AllOptions turns the sound options all on or all off,
 * with mute set the opposite way, and then clears the record, so each check sees only the calls of
 * the procedure under test. The tests cover option gating, the team at bat, the grid of
 * base-and-out clips, the InningClip table, and the announcement that a change to tb_TOTAL_OUTS
 * sets off after a clock pause.
 */
#include <string>

#include "playbyplay/PlayByPlayFixture.h"

namespace playbyplay_test {
namespace {

using platform::ClipChannel;
using platform::SoundAction;
using playbyplay::PlayByPlay;

class SoundsTest : public PlayByPlayFixture {
  protected:
    // Expected calls carry the full path under the fixture folder's media directory.
    std::string Media(const std::string& name) { return (p.folder.Path() / "media" / name).string(); }
    // Ticks or unticks chk_PBP, Check11 and Check10 together, and sets chk_mute to the opposite
    // state.
    void AllOptions(bool on) {
        for (forms::CheckBox* box : {&options().chk_PBP, &options().Check11, &options().Check10})
            Tick(*box, on);
        Tick(options().chk_mute, !on);
        // Ticking the boxes is not part of what is measured, so its calls are dropped.
        p.io.sound.Clear();
    }
};

// Each sound, with its option ticked and unticked: the call it makes, or none.
TEST_F(SoundsTest, EachSoundIsGatedByItsOption) {
    // An entry that is not gated, such as the chime or the crowd, still plays with the options off
    // and mute ticked.
    struct Case {
        const char* name;
        void (PlayByPlay::*play)();
        int teamAtBat;
        bool gated;
        platform::SoundCall call;  // file relative to the media folder
    };
    const Case cases[] = {
        {"strikeout", &PlayByPlay::PlayStrikeout, 1, true, {SoundAction::PlayWav, "Strike.wav"}},
        {"walk", &PlayByPlay::PlayWalk, 1, true, {SoundAction::PlayWav, "Walk.wav"}},
        {"mitt",
         &PlayByPlay::PlayBallHitsMitt,
         1,
         true,
         {SoundAction::PlayClip, "BallHitsMitt.mp3", ClipChannel::Effects, false, 100}},
        {"bat",
         &PlayByPlay::PlayCrackOfBat,
         1,
         true,
         {SoundAction::PlayClip, "CrackOfBat.mp3", ClipChannel::Effects, false, 100}},
        {"chime",
         &PlayByPlay::PlayMessageSound,
         1,
         false,
         {SoundAction::PlayClip, "Windows Notify.mp3", ClipChannel::Effects, false, 100}},
        {"crowd",
         &PlayByPlay::PlayCrowdNoise,
         1,
         false,
         {SoundAction::StartLoop, "Crowd.mp3", ClipChannel::Effects, false, 30}},
        {"visitor single",
         &PlayByPlay::PlaySingle,
         1,
         true,
         {SoundAction::PlayClip, "Hit_Vis.mp3", ClipChannel::HitReactions, false, 80}},
        {"visitor triple",
         &PlayByPlay::PlayTriple,
         1,
         true,
         {SoundAction::PlayClip, "Hit_Vis.mp3", ClipChannel::HitReactions, false, 80}},
        {"home single",
         &PlayByPlay::PlaySingle,
         2,
         true,
         {SoundAction::PlayClip, "Single.mp3", ClipChannel::HitReactions, false, 80}},
        {"home double",
         &PlayByPlay::PlayDouble,
         2,
         true,
         {SoundAction::PlayClip, "Double.mp3", ClipChannel::HitReactions, false, 80}},
        {"home triple",
         &PlayByPlay::PlayTriple,
         2,
         true,
         {SoundAction::PlayClip, "Triple.mp3", ClipChannel::HitReactions, false, 80}},
        {"home run",
         &PlayByPlay::PlayHomeRun,
         2,
         true,
         {SoundAction::PlayClip, "HomeRun.mp3", ClipChannel::HitReactions, false, 80}},
        {"dice", &PlayByPlay::DiceRollSound, 1, true, {SoundAction::PlayWav, "DiceRoll.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The team at bat picks the hit-reaction clip. The visitors (1) share Hit_Vis.mp3, while
        // the home team (2) has a clip for each kind of hit.
        vars().TeamAtBat = static_cast<std::int16_t>(c.teamAtBat);
        platform::SoundCall expected = c.call;
        // The file in the table is relative, so it is replaced with its full media path before
        // comparing.
        expected.file = Media(c.call.file);
        for (bool on : {true, false}) {
            AllOptions(on);
            (pbp().*c.play)();
            if (on || !c.gated) {
                ASSERT_EQ(sounds().size(), 1u);
                EXPECT_EQ(sounds()[0], expected);
            } else {
                EXPECT_TRUE(sounds().empty());
            }
        }
    }
}

// With TeamAtBat 0, no hit reaction is played, even with every option on.
TEST_F(SoundsTest, AHitReactionPlaysOnlyForATeamAtBat) {
    AllOptions(true);
    vars().TeamAtBat = 0;
    pbp().PlayHomeRun();
    EXPECT_TRUE(sounds().empty());
}

TEST_F(SoundsTest, TheBaseOutClips) {
    // The procedures are indexed by runners on base (0 to 3) and by outs (0 to 2).
    void (PlayByPlay::*const procedures[4][3])() = {
        {&PlayByPlay::Play0on0out, &PlayByPlay::Play0on1out, &PlayByPlay::Play0on2out},
        {&PlayByPlay::Play1on0out, &PlayByPlay::Play1on1out, &PlayByPlay::Play1on2out},
        {&PlayByPlay::Play2on0out, &PlayByPlay::Play2on1out, &PlayByPlay::Play2on2out},
        {&PlayByPlay::Play3on0out, &PlayByPlay::Play3on1out, &PlayByPlay::Play3on2out},
    };
    // Runners fill the bases from first, so two runners give "110".
    const char* runnerDigits[] = {"000", "100", "110", "111"};
    for (int runners = 0; runners < 4; ++runners) {
        for (int outs = 0; outs < 3; ++outs) {
            AllOptions(false);
            (pbp().*procedures[runners][outs])();
            EXPECT_TRUE(sounds().empty());
            AllOptions(true);
            (pbp().*procedures[runners][outs])();
            ASSERT_EQ(sounds().size(), 1u);
            // The clip name is built as in this example: 2 outs and 2 runners give Bases_2110.mp3.
            const std::string clip = "Bases_" + std::to_string(outs) + runnerDigits[runners] + ".mp3";
            EXPECT_EQ(sounds()[0], (platform::SoundCall{SoundAction::PlayClip, Media(clip),
                                                        ClipChannel::Announcer, false, 100}));
        }
    }
}

// totalOuts / 3 counts the half innings. An even count is a top half and an odd count a bottom
// half, with inning count / 2 + 1. For example, 27 gives 9, which is Bottom_5, and 48 gives 16,
// which is Top_9. At 51 the home team, if it leads, gets "". A count of 54, a count that is not a
// multiple of three, or a negative count also gives "".
TEST_F(SoundsTest, TheInningClipTable) {
    const struct {
        int totalOuts;
        double home;
        double visitors;
        const char* clip;
    } cases[] = {
        {0, 0, 0, "Top_1.mp3"},
        {3, 0, 0, "Bottom_1.mp3"},
        {6, 0, 0, "Top_2.mp3"},
        {27, 0, 0, "Bottom_5.mp3"},
        {45, 0, 0, "Bottom_8.mp3"},
        {48, 0, 0, "Top_9.mp3"},
        {51, 2, 2, "Bottom_9.mp3"},
        {51, 2, 3, "Bottom_9.mp3"},
        {51, 3, 2, ""},
        {54, 0, 0, ""},
        {1, 0, 0, ""},
        {-3, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayByPlay::InningClip(c.totalOuts, c.home, c.visitors), c.clip) << c.totalOuts;
    }
}

// The announcement waits 1.5 seconds first; with nothing to announce the announcer only stops.
TEST_F(SoundsTest, TheInningAnnouncementPausesThenPlays) {
    // An empty count announces Top_1, while 54 only stops the announcer's channel. With the
    // announcer off, there is no pause and no call.
    const struct {
        bool announcer;
        const char* totalOuts;
        double pause;
        SoundAction action;
        const char* clip;
    } cases[] = {
        {true, "12", 1500, SoundAction::PlayClip, "Top_3.mp3"},
        {true, "", 1500, SoundAction::PlayClip, "Top_1.mp3"},
        {true, "54", 1500, SoundAction::StopClip, ""},
        {false, "33", 0, SoundAction::PlayClip, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalOuts);
        // A different text is set first, and AllOptions then clears whatever that caused, so only
        // the assignment below is measured.
        main().tb_TOTAL_OUTS.Text = "x";
        AllOptions(c.announcer);
        // The pause is read from the fixture's clock across the assignment.
        const double before = p.io.clock.NowMs();
        main().tb_TOTAL_OUTS.Text = c.totalOuts;
        EXPECT_EQ(p.io.clock.NowMs() - before, c.pause);
        if (!c.clip) {
            EXPECT_TRUE(sounds().empty());
            continue;
        }
        ASSERT_EQ(sounds().size(), 1u);
        EXPECT_EQ(sounds()[0].action, c.action);
        EXPECT_EQ(sounds()[0].channel, ClipChannel::Announcer);
        EXPECT_EQ(sounds()[0].file, *c.clip ? Media(c.clip) : "");
    }
}

}  // namespace
}  // namespace playbyplay_test
