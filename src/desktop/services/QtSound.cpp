/*
 * Plays the game's sounds. Wav files go through one QSoundEffect, clips through one Player per
 * channel, and the background loop through one more Player. Each Player pairs a QMediaPlayer with
 * its own QAudioOutput, so each channel keeps its own volume, and ClipPlayer or LoopPlayer makes
 * it on first use. Starting a sound on a channel first stops what that channel was playing. A
 * caller can wait for a clip, which runs a local event loop until the clip ends or a timer gives
 * up.
 */
#include "desktop/services/QtSound.h"

#include <QAudio>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "desktop/QtStrings.h"

namespace desktop {

namespace {

// How long a clip may take to load before a wait gives up, and how long past its announced
// length a wait still lasts: a backend that never reports the end must not hang the game.
constexpr int kLoadTimeoutMs = 5000;
constexpr int kEndMarginMs = 1500;

// Only an existing regular file counts, so a folder or a missing path plays nothing.
bool Playable(const std::filesystem::path& file) { return QFileInfo(ToQPath(file)).isFile(); }

// 0..100 as the ear hears it, to the linear factor Qt wants.
float Linear(int volume) {
    // Volumes outside 0 to 100 are clamped first, so -5 plays as 0 and 150 plays as 100.
    const qreal level = qBound(0, volume, 100) / 100.0;
    return static_cast<float>(
        QAudio::convertVolume(level, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
}

}  // namespace

// The player is routed to its own output once, in the constructor, and both live as long as the
// Player does.
struct QtSound::Player {
    QMediaPlayer player;
    QAudioOutput output;

    Player() { player.setAudioOutput(&output); }

    void Start(const std::filesystem::path& file, int volume, int loops) {
        // Stopping first keeps a new start from playing over the channel's old sound.
        player.stop();
        if (!Playable(file)) {
            // Clearing the source drops the old clip, so a missing file leaves the channel empty.
            player.setSource(QUrl());
            return;
        }
        // The volume and loop count are set before the source, so playback starts with them.
        output.setVolume(Linear(volume));
        player.setLoops(loops);
        player.setSource(QUrl::fromLocalFile(ToQPath(file)));
        player.play();
    }

    // Returns when the clip has ended, failed or was stopped. Other timers keep running; user
    // input waits until the clip is over.
    void WaitForEnd() {
        // A player that is not in PlayingState at this moment is not waited for.
        if (player.playbackState() != QMediaPlayer::PlayingState) return;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Any of these ends the wait: the end of the clip, a bad source, a cleared source, a stop
        // or an error.
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                         [&loop](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia ||
                                 status == QMediaPlayer::NoMedia) {
                                 loop.quit();
                             }
                         });
        QObject::connect(&player, &QMediaPlayer::playbackStateChanged, &loop,
                         [&loop](QMediaPlayer::PlaybackState state) {
                             if (state == QMediaPlayer::StoppedState) loop.quit();
                         });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        // Once the length is known, the guard is armed again for the time left plus the margin.
        // For a 3000 ms clip at position 200, the wait is at most 2800 + 1500 = 4300 ms.
        const auto armFor = [this, &guard](qint64 duration) {
            if (duration > 0) guard.start(static_cast<int>(duration - player.position()) + kEndMarginMs);
        };
        QObject::connect(&player, &QMediaPlayer::durationChanged, &loop, armFor);
        // The load timeout holds until a length arrives. If the length is already known, the next
        // line restarts the guard with that length at once.
        guard.start(kLoadTimeoutMs);
        armFor(player.duration());
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

QtSound::QtSound() = default;

QtSound::~QtSound() = default;

QtSound::Player& QtSound::ClipPlayer(platform::ClipChannel channel) {
    // The channel's number is used directly as the index into m_clips.
    std::unique_ptr<Player>& player = m_clips[static_cast<std::size_t>(channel)];
    if (!player) player = std::make_unique<Player>();
    return *player;
}

QtSound::Player& QtSound::LoopPlayer() {
    if (!m_loop) m_loop = std::make_unique<Player>();
    return *m_loop;
}

void QtSound::PlayWav(const std::filesystem::path& file) {
    // One QSoundEffect serves every wav, so a new wav cuts off the one still playing.
    if (!m_wav) m_wav = std::make_unique<QSoundEffect>();
    m_wav->stop();
    if (!Playable(file)) return;
    m_wav->setSource(QUrl::fromLocalFile(ToQPath(file)));
    m_wav->play();
}

void QtSound::PlayClip(platform::ClipChannel channel, const std::filesystem::path& file, bool wait,
                       int volume) {
    Player& player = ClipPlayer(channel);
    // Clips play once and never loop.
    player.Start(file, volume, 1);
    if (wait) player.WaitForEnd();
}

void QtSound::StopClip(platform::ClipChannel channel) {
    // A channel that was never used has no player, and none is made just to stop it.
    const std::unique_ptr<Player>& player = m_clips[static_cast<std::size_t>(channel)];
    if (!player) return;
    player->player.stop();
    // After this the channel holds no clip.
    player->player.setSource(QUrl());
}

void QtSound::StartLoop(const std::filesystem::path& file, int volume) {
    // The background loop repeats until StopLoop or StopAll is called.
    LoopPlayer().Start(file, volume, QMediaPlayer::Infinite);
}

// Only the output changes, so a loop that is already playing carries on at the new volume.
void QtSound::SetLoopVolume(int volume) { LoopPlayer().output.setVolume(Linear(volume)); }

void QtSound::StopLoop() {
    // Unlike StopClip, this keeps the loop's source. A loop that was never started makes no player
    // here.
    if (m_loop) m_loop->player.stop();
}

// Only players that already exist are stopped.
void QtSound::StopAll() {
    if (m_wav) m_wav->stop();
    for (const std::unique_ptr<Player>& clip : m_clips) {
        if (clip) clip->player.stop();
    }
    StopLoop();
}

}  // namespace desktop
