/*
 * Requests are noted the moment they are made, and the asynchronous ones finish on a later turn of
 * the event loop, as a real player's would. The report methods store a value first and then emit
 * its signal, even when the value has not changed. The factory passes its open hook on to each
 * engine it makes and watches the engines without owning them.
 */
#include "features/player/fake_playback_engine.h"

#include "features/player/domain/playback_engine_error.h"
#include "support/next_turn.h"

FakePlaybackEngine::~FakePlaybackEngine() = default;

QCoro::Task<> FakePlaybackEngine::open(QUrl url)
{
    opened.append(url);
    if (onOpen) {
        onOpen(*this, url);
    }
    // Read after the hook, so the hook can make this very address fail, and before the wait, so a
    // later change affects only later calls.
    const std::optional<QString> failure = openFailure;
    co_await nextTurn();
    if (failure) {
        throw PlaybackEngineError(failure->toStdString());
    }
}

QCoro::Task<> FakePlaybackEngine::play()
{
    ++playRequests;
    if (playStartsPlaying) {
        // The duration goes first, so a listener to playingChanged can already read it.
        reportDuration(std::chrono::seconds(60));
        reportPlaying(true);
    }
    co_await nextTurn();
}

QCoro::Task<> FakePlaybackEngine::pause()
{
    reportPlaying(false);
    co_await nextTurn();
}

QCoro::Task<> FakePlaybackEngine::seek(Microseconds position)
{
    seeks.append(position);
    co_await nextTurn();
}

namespace {

QString kindWord(PlaybackTrack::Kind kind)
{
    switch (kind) {
    case PlaybackTrack::Kind::Video:
        return QStringLiteral("video");
    case PlaybackTrack::Kind::Audio:
        return QStringLiteral("audio");
    case PlaybackTrack::Kind::Subtitle:
        return QStringLiteral("sub");
    }
    return {};
}

} // namespace

void FakePlaybackEngine::setRate(double rate)
{
    m_rate = rate;
    emit rateChanged();
}

void FakePlaybackEngine::selectTrack(PlaybackTrack::Kind kind, std::optional<int> id)
{
    // Gives "audio 2" for a chosen track and "sub no" when the kind is switched off.
    trackSelections.append(kindWord(kind) + QLatin1Char(' ') + (id ? QString::number(*id) : QStringLiteral("no")));
}

void FakePlaybackEngine::selectAutomaticTrack(PlaybackTrack::Kind kind)
{
    trackSelections.append(kindWord(kind) + QStringLiteral(" auto"));
}

void FakePlaybackEngine::reportTracks(QList<PlaybackTrack> tracks)
{
    m_tracks = std::move(tracks);
    emit tracksChanged();
}

void FakePlaybackEngine::reportPlaying(bool playing)
{
    m_playing = playing;
    emit playingChanged();
}

void FakePlaybackEngine::reportPosition(Microseconds position)
{
    m_position = position;
    emit positionChanged();
}

void FakePlaybackEngine::reportDuration(Microseconds duration)
{
    m_duration = duration;
    emit durationChanged();
}

void FakePlaybackEngine::reportCompleted()
{
    // Both flags change before either signal, so a listener to playingChanged already sees the
    // completion. Nothing here resets m_completed.
    m_completed = true;
    m_playing = false;
    emit playingChanged();
    emit completedChanged();
}

void FakePlaybackEngine::reportError(const QString& message)
{
    emit errorOccurred(message);
}

std::unique_ptr<PlaybackEngine> FakePlaybackEngineFactory::create()
{
    auto engine = std::make_unique<FakePlaybackEngine>();
    // Copied at creation: a hook set on the factory later does not reach engines already made.
    engine->onOpen = onOpen;
    // The caller owns the engine. The weak pointer turns null when it is deleted, while the count
    // of created engines stays.
    m_created.append(engine.get());
    return engine;
}
