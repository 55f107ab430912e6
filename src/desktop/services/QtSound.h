// Sound with Qt Multimedia: QSoundEffect for wav, one QMediaPlayer per clip channel and the loop.
#pragma once

#include <array>
#include <memory>

#include "platform/Sound.h"

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace desktop {

// Players are made on first use, so a game that never plays a sound never opens an audio device.
// A file that is missing stops its channel and plays nothing.
class QtSound : public platform::Sound {
  public:
    QtSound();
    ~QtSound() override;

    void PlayWav(const std::filesystem::path& file) override;
    void PlayClip(platform::ClipChannel channel, const std::filesystem::path& file, bool wait,
                  int volume) override;
    void StopClip(platform::ClipChannel channel) override;
    void StartLoop(const std::filesystem::path& file, int volume) override;
    void SetLoopVolume(int volume) override;
    void StopLoop() override;
    void StopAll() override;

  private:
    struct Player;

    Player& ClipPlayer(platform::ClipChannel channel);
    Player& LoopPlayer();

    std::unique_ptr<QSoundEffect> m_wav;
    std::array<std::unique_ptr<Player>, 3> m_clips;
    std::unique_ptr<Player> m_loop;
};

}  // namespace desktop
