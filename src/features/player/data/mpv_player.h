#pragma once

#include "features/player/domain/one_shot_completion.h"
#include "features/player/domain/playback_engine.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class MpvCore;
struct mpv_event;
struct mpv_event_property;
struct mpv_handle;

// The player over libmpv's client API. libmpv wakes us from its own threads; the
// events are drained on the Qt event loop, so every property change and signal
// arrives there.
class MpvPlayer final : public PlaybackEngine {
    Q_OBJECT

public:
    enum class VideoOutput {
        Render, // drawn by the video item through the render API
        None, // decoded and dropped (headless runs, tests, benchmarks)
    };

    struct Options {
        VideoOutput video = VideoOutput::Render;
        bool audio = true; // false plays into a null audio output
        bool hardwareDecoding = true;
        // How long `open` waits for the video item to attach a render context.
        std::chrono::milliseconds videoOutputWait{10'000};
    };

    // Throws PlaybackEngineError when libmpv cannot be created.
    explicit MpvPlayer(Options options, QObject* parent = nullptr);
    ~MpvPlayer() override;

    // What the video item renders. Shared so its render context is freed before the core.
    std::shared_ptr<MpvCore> core() const { return m_core; }

    bool isPlaying() const override { return m_playing; }
    bool isCompleted() const override { return m_completed; }
    Microseconds position() const override { return m_position; }
    Microseconds duration() const override { return m_duration; }
    double rate() const override { return m_rate; }
    QList<PlaybackTrack> tracks() const override { return m_tracks; }

    QCoro::Task<> open(QUrl url) override;
    QCoro::Task<> play() override;
    QCoro::Task<> pause() override;
    QCoro::Task<> seek(Microseconds position) override;
    void setRate(double rate) override;
    void selectTrack(PlaybackTrack::Kind kind, std::optional<int> id) override;
    void selectAutomaticTrack(PlaybackTrack::Kind kind) override;
    void setVolume(double level) override;
    void setKeepAspect(bool keep) override;

private:
    static void wakeUp(void* player);
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void handlePropertyChange(const mpv_event_property& property);
    void updatePlaying();
    void attachVideoOutputIfReady();

    // Sends one asynchronous request; the future gives libmpv's status, or kClosed
    // when the player went away first.
    QFuture<int> request(const std::function<int(mpv_handle*, std::uint64_t)>& send);
    QCoro::Task<> setPaused(bool paused);
    QCoro::Task<bool> waitForVideoOutput();

    static constexpr int kClosed = 1; // never a libmpv status (those are 0 or negative)

    Options m_options;
    std::shared_ptr<MpvCore> m_core;
    std::atomic<bool> m_drainQueued{false};
    std::uint64_t m_nextRequestId = 1;
    std::unordered_map<std::uint64_t, OneShotCompletion<int>> m_requests;
    std::vector<OneShotCompletion<bool>> m_videoOutputWaiters;

    bool m_fileLoaded = false;
    bool m_paused = true;
    bool m_playing = false;
    bool m_completed = false;
    Microseconds m_position{0};
    Microseconds m_duration{0};
    double m_rate = 1.0;
    QList<PlaybackTrack> m_tracks;
};
