// Sound for tests: records every call in order and plays nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/Sound.h"

namespace platform {

// One value per Sound method, so a test can check both which calls were made and their order.
enum class SoundAction { PlayWav, PlayClip, StopClip, StartLoop, SetLoopVolume, StopLoop, StopAll };

struct SoundCall {
    SoundAction action = SoundAction::PlayWav;
    std::string file;  // as given, for PlayWav, PlayClip and StartLoop
    // Calls without a channel record Effects here, so an expected call must carry that value too.
    ClipChannel channel = ClipChannel::Effects;
    bool wait = false;
    int volume = 0;  // PlayClip, StartLoop, SetLoopVolume

    // Compares all five fields, so an expected call must match file, channel, wait and volume
    // exactly, defaults included.
    bool operator==(const SoundCall&) const = default;
};

class RecordingSound : public Sound {
  public:
    void PlayWav(const std::filesystem::path& file) override {
        m_calls.push_back({SoundAction::PlayWav, file.string(), ClipChannel::Effects, false, 0});
    }
    void PlayClip(ClipChannel channel, const std::filesystem::path& file, bool wait, int volume) override {
        m_calls.push_back({SoundAction::PlayClip, file.string(), channel, wait, volume});
    }
    void StopClip(ClipChannel channel) override {
        // StopClip records only the channel; file stays empty and volume 0.
        m_calls.push_back({SoundAction::StopClip, "", channel, false, 0});
    }
    void StartLoop(const std::filesystem::path& file, int volume) override {
        m_calls.push_back({SoundAction::StartLoop, file.string(), ClipChannel::Effects, false, volume});
    }
    void SetLoopVolume(int volume) override {
        m_calls.push_back({SoundAction::SetLoopVolume, "", ClipChannel::Effects, false, volume});
    }
    void StopLoop() override {
        m_calls.push_back({SoundAction::StopLoop, "", ClipChannel::Effects, false, 0});
    }
    void StopAll() override { m_calls.push_back({SoundAction::StopAll, "", ClipChannel::Effects, false, 0}); }

    const std::vector<SoundCall>& Calls() const { return m_calls; }
    // Forgets earlier calls so a test can check only what follows.
    void Clear() { m_calls.clear(); }

  private:
    // Appended in call order; nothing is removed except by Clear.
    std::vector<SoundCall> m_calls;
};

}  // namespace platform
