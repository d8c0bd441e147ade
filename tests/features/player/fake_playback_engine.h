#pragma once

// A player that plays nothing: the test sets what it reports and sees what it was asked.

#include "features/player/domain/playback_engine.h"
#include "features/player/domain/playback_engine_factory.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class FakePlaybackEngine final : public PlaybackEngine {
    Q_OBJECT

public:
    ~FakePlaybackEngine() override;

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
    void setVolume(double level) override { volume = level; }
    void setKeepAspect(bool keep) override { keepAspect = keep; }

    // What the engine reports, each with its signal.
    void reportPlaying(bool playing);
    void reportPosition(Microseconds position);
    void reportDuration(Microseconds duration);
    void reportCompleted();
    void reportError(const QString& message);
    void reportTracks(QList<PlaybackTrack> tracks);

    // `open` throws this text instead of opening.
    std::optional<QString> openFailure;
    // `play` reports playing and a duration at once, as a healthy stream soon would.
    bool playStartsPlaying = false;

    QList<QUrl> opened;
    int playRequests = 0;
    QList<Microseconds> seeks;
    // Track choices as "<kind> <id>", "<kind> no" or "<kind> auto", kind being video, audio or sub.
    QStringList trackSelections;
    std::optional<double> volume;
    std::optional<bool> keepAspect;
    std::function<void(FakePlaybackEngine& engine, const QUrl& url)> onOpen;

private:
    bool m_playing = false;
    bool m_completed = false;
    Microseconds m_position{0};
    Microseconds m_duration{0};
    double m_rate = 1.0;
    QList<PlaybackTrack> m_tracks;
};

// Hands out fake players and keeps track of them; `last()` is the current attempt's.
class FakePlaybackEngineFactory final : public PlaybackEngineFactory {
public:
    std::unique_ptr<PlaybackEngine> create() override;

    FakePlaybackEngine* last() const { return m_created.isEmpty() ? nullptr : m_created.last().data(); }
    int createdCount() const { return static_cast<int>(m_created.size()); }
    // Called by every player it made when asked to open, before it answers: the test
    // decides there how that address behaves.
    std::function<void(FakePlaybackEngine& engine, const QUrl& url)> onOpen;

private:
    QList<QPointer<FakePlaybackEngine>> m_created;
};
