// Sound output: wav effects, mp3 clips on their own channels, and the looping crowd noise.
#pragma once

#include <filesystem>

namespace platform {

// The mp3 clip channels. Each plays one clip at a time (a new clip cuts the one before), and the
// channels play independently of each other, of the wav effects and of the crowd loop.
enum class ClipChannel {
    Effects,       // mitt, bat and message chime
    Announcer,     // base-out and inning announcements
    HitReactions,  // the crowd's reaction to a hit
};

// A missing or unplayable file never stops the game: nothing plays. Volumes run from 0 to 100.
class Sound {
  public:
    virtual ~Sound() = default;

    // Starts a wav file and returns at once; cuts the wav that is playing.
    virtual void PlayWav(const std::filesystem::path& file) = 0;
    // Starts an mp3 clip on `channel` at `volume`. With `wait` it returns when the clip has ended.
    virtual void PlayClip(ClipChannel channel, const std::filesystem::path& file, bool wait, int volume) = 0;
    // Ends and releases the clip of `channel`; harmless when none plays.
    virtual void StopClip(ClipChannel channel) = 0;
    // Plays `file` over and over until StopLoop; replaces a loop already running.
    virtual void StartLoop(const std::filesystem::path& file, int volume) = 0;
    virtual void SetLoopVolume(int volume) = 0;
    virtual void StopLoop() = 0;
    // Silences everything: wav, clips and loop.
    virtual void StopAll() = 0;
};

}  // namespace platform
