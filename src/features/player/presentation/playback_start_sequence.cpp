/*
 * Resolves a route to a stream address, then opens candidate addresses one by one until the player
 * session reports that playback has begun. loadAndPlay() drives the stages: the look-up fills a
 * Found, its address becomes a candidate list, the list is tried in order, and publish() turns the
 * outcome into page state. The stages are coroutines that may resume after this object is
 * destroyed, so the helpers test a QPointer after their waits and throw PageClosed, which
 * loadAndPlay() turns into a plain false.
 */
#include "features/player/presentation/playback_start_sequence.h"

#include "core/storage/secure_storage_service.h"
#include "core/utils/clock.h"
#include "features/player/data/video_player_service.h"
#include "features/player/domain/playback_catalog.h"
#include "features/player/domain/playback_log.h"

#include <QPointer>

namespace {

// Passed to getChannels(); a channel absent from the returned list leaves the address empty, and
// the start ends as Failed.
constexpr int kChannelLookUpLimit = 5000;

// Plain text, one line, exactly as given.
void log(const QString& line)
{
    qCDebug(lcPlayback).noquote() << line;
}

// Thrown when the page closed while the sequence waited.
class PageClosed : public std::exception { };

} // namespace

// The state's callback captures this, which holds because m_state is a member and goes away with
// the object.
PlaybackStartSequence::PlaybackStartSequence(Route route, Dependencies dependencies, Timings timings, QObject* parent)
    : QObject(parent)
    , m_route(std::move(route))
    , m_deps(std::move(dependencies))
    , m_timings(timings)
    , m_state(PlaybackStartState{}, [this] { emit stateChanged(); })
{ }

PlaybackStartSequence::PlaybackStartSequence(Route route, Dependencies dependencies, QObject* parent)
    : PlaybackStartSequence(std::move(route), std::move(dependencies), Timings{}, parent)
{ }

// The first matching rule wins, wherever the fragment stands in the address, and case counts:
// "a.mp4?x=.m3u8" is labelled HLS, while "A.MKV" is an unknown format.
QString PlaybackStartSequence::formatType(const QString& url)
{
    static const std::pair<QLatin1String, QLatin1String> rules[] = {
        {QLatin1String(".m3u8"), QLatin1String("HLS (.m3u8)")},
        {QLatin1String(".mp4"), QLatin1String("MPEG-4 (.mp4)")},
        {QLatin1String(".ts"), QLatin1String("MPEG-TS (.ts)")},
        {QLatin1String(".mkv"), QLatin1String("Matroska (.mkv)")},
        {QLatin1String("-proxy"), QLatin1String("Stream Proxy")},
    };
    for (const auto& [fragment, label] : rules) {
        if (url.contains(fragment)) {
            return label;
        }
    }
    return QStringLiteral("Unknown Format");
}

// Takes the address by value because the coroutine may resume after the caller's argument is gone.
QCoro::Task<QStringList> PlaybackStartSequence::buildPlayCandidates(QString url)
{
    // Lower-cased for the comparison only, so "HTTP:" counts as well; "https:" does not match,
    // since its fifth character is an "s" and not the colon.
    if (!url.toLower().startsWith(QLatin1String("http:"))) {
        co_return QStringList{url};
    }
    QPointer<PlaybackStartSequence> self(this);
    const std::optional<QString> token = co_await m_deps.storage.getAccessToken();
    if (!self) {
        throw PageClosed();
    }
    // Without a token there is nothing to try: the empty list makes tryCandidates() answer false
    // at once, and the start is published as Failed.
    if (!token) {
        co_return QStringList{};
    }
    // The order here is the order of the attempts, with Plain as the last resort.
    const QList<ProxyVariant> variants = m_route.contentType == QLatin1String("live")
        ? QList<ProxyVariant>{ProxyVariant::PreferHls, ProxyVariant::Plain}
        : QList<ProxyVariant>{ProxyVariant::AutoHls, ProxyVariant::ForceMp4, ProxyVariant::Plain};
    QStringList candidates;
    for (const ProxyVariant variant : variants) {
        const QString candidate = m_deps.streamProxyUrl(url, *token, variant);
        // The same address twice would only fail twice.
        if (!candidates.contains(candidate)) {
            candidates.append(candidate);
        }
    }
    co_return candidates;
}

// A title that is not found comes back as an empty url, not as an exception. Any content type
// other than movie or episode is looked up among the channels.
QCoro::Task<PlaybackStartSequence::Found> PlaybackStartSequence::lookUpTitle()
{
    QPointer<PlaybackStartSequence> self(this);
    // Has to run straight after each wait, before m_route or m_deps is read again, because both
    // belong to an object that may be gone.
    const auto ensureShown = [&self] {
        if (!self) {
            throw PageClosed();
        }
    };
    Found found;
    if (m_route.contentType == QLatin1String("movie")) {
        const auto movie = co_await m_deps.catalog.getMovieById(m_route.contentId);
        ensureShown();
        if (movie) {
            found.url = movie->streamUrl;
            found.title = movie->name;
        }
    } else if (m_route.contentType == QLatin1String("episode")) {
        const auto episode = co_await m_deps.catalog.getEpisodeById(m_route.contentId, m_route.seriesId);
        ensureShown();
        if (!episode) {
            co_return found;
        }
        found.url = episode->streamUrl;
        if (!episode->name.isEmpty()) {
            // An unnamed episode 7 gets the label for 7; one numbered 0 falls through to the
            // content id.
            found.title = episode->name;
        } else if (episode->episodeNumber >= 1) {
            found.title = m_deps.episodeNumberLabel(static_cast<int>(episode->episodeNumber));
        } else {
            found.title = m_route.contentId;
        }
        // The route's series id takes precedence over the catalogue's whenever it is set.
        const std::optional<QString> seriesId = m_route.seriesId ? m_route.seriesId : episode->seriesId;
        if (seriesId && !seriesId->isEmpty()) {
            found.seriesId = seriesId;
            // Clamped to 1 before narrowing, so a season stored as 0 is looked up as season 1.
            found.seasonNumber = static_cast<int>(qMax<qint64>(1, episode->seasonNumber));
            const int episodeNumber = static_cast<int>(qMax<qint64>(1, episode->episodeNumber));
            // The callback is optional; calling an empty std::function would throw, and
            // loadAndPlay() would report the whole start as failed.
            if (m_deps.loadSkipSegments) {
                m_deps.loadSkipSegments(episodeNumber, found.seasonNumber, *seriesId);
            }
        }
    } else {
        const QList<PlaybackCatalog::ChannelStream> channels
            = co_await m_deps.catalog.getChannels(kChannelLookUpLimit, 1);
        ensureShown();
        for (const auto& channel : channels) {
            if (channel.id == m_route.contentId) {
                found.url = channel.url;
                found.title = channel.name;
                break;
            }
        }
    }
    co_return found;
}

QCoro::Task<bool> PlaybackStartSequence::loadAndPlay()
{
    // One start per page: a new attempt is a new page.
    if (m_started) {
        // Here false does not mean a failed stream: the first run and its published state are left
        // alone.
        co_return false;
    }
    // Set before the first wait, so a second call made during the look-up is refused too.
    m_started = true;
    QPointer<PlaybackStartSequence> self(this);
    try {
        const Found found = co_await lookUpTitle();
        // No check of self is needed here, as lookUpTitle() throws instead of returning once the
        // object is gone. The title is kept before the address is tested so that the failure view
        // can show it.
        m_title = found.title;
        // These refer into m_route, so after a wait they may be read only once the object is known
        // to exist.
        const QString& type = m_route.contentType;
        const QString& id = m_route.contentId;
        if (found.url.isEmpty()) {
            log(QStringLiteral("[Playback] Failed: No stream URL for ") + type + QLatin1Char(' ') + id);
            publish(PlaybackStartState::Phase::Failed, QString());
            co_return false;
        }
        m_streamUrl = found.url;
        if (found.seriesId && m_deps.loadSeasonEpisodes) {
            m_deps.loadSeasonEpisodes(*found.seriesId, found.seasonNumber);
        }
        // Published before the token and the stream are waited for, so the title shows during
        // loading.
        publish(PlaybackStartState::Phase::Loading, QString());

        const QStringList candidates = co_await buildPlayCandidates(found.url);
        log(QStringLiteral("[Playback] Starting playback for ") + type + QLatin1Char(':') + id
            + QStringLiteral(" with ") + QString::number(candidates.size()) + QStringLiteral(" format candidate(s)"));
        const bool played = co_await tryCandidates(candidates);
        if (!self) {
            co_return false;
        }
        if (!played) {
            log(QStringLiteral("[Playback] Failed: All ") + QString::number(candidates.size())
                + QStringLiteral(" format candidates failed for ") + type + QLatin1Char(':') + id);
        }
        // The error text is read after tryCandidates() has disposed the session for the last time.
        publish(played ? PlaybackStartState::Phase::Playing : PlaybackStartState::Phase::Failed,
            played ? QString() : m_deps.session.lastErrorText());
        co_return played;
    } catch (const PageClosed&) {
        // Nothing is published, because this object or the session it played into no longer
        // exists.
        co_return false;
    } catch (...) {
        // The look-up failed (network, server, a title refused to this profile): nothing to show but the failure.
        if (self) {
            // The exception may have come after the address was stored; clearing it makes
            // hasStreamUrl false in the state published next.
            m_streamUrl.reset();
            publish(PlaybackStartState::Phase::Failed, QString());
        }
        co_return false;
    }
}

// Uses one session for all attempts, so a failed one is disposed before the next opens. An empty
// list answers false without touching the session.
QCoro::Task<bool> PlaybackStartSequence::tryCandidates(QStringList candidates)
{
    QPointer<PlaybackStartSequence> self(this);
    // The session is held only by reference and can go away separately from this object, so it is
    // watched as well.
    QPointer<VideoPlayerService> sessionAlive(&m_deps.session);
    const auto ensureShown = [&self, &sessionAlive] {
        if (!self || !sessionAlive) {
            throw PageClosed();
        }
    };
    VideoPlayerService& session = m_deps.session;
    // Plain values only inside the awaited calls below: GCC 12 mishandles temporaries there.
    std::optional<VideoPlayerService::Microseconds> startPosition;
    if (m_route.startPositionSeconds) {
        startPosition = std::chrono::seconds(*m_route.startPositionSeconds);
    }
    // With the default timings, a start at 90 seconds gets 60 seconds to begin; no position, or 0,
    // gets 35.
    const std::chrono::milliseconds timeout
        = m_route.startPositionSeconds.value_or(0) >= 1 ? m_timings.resumeStartTimeout : m_timings.startTimeout;
    const auto count = candidates.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString label = formatType(candidates[i]);
        log(QStringLiteral("[Playback] Attempt ") + QString::number(i + 1) + QLatin1Char('/') + QString::number(count)
            + QStringLiteral(": trying ") + label);
        const bool opened = co_await session.initialize(
            candidates[i], m_route.contentId, m_route.contentType, m_route.seriesId, startPosition);
        ensureShown();
        if (opened) {
            // Opening the address is not yet success: only this second wait tells whether it
            // really plays.
            const bool started = co_await session.awaitFirstPlaybackOutcome(timeout);
            ensureShown();
            if (started) {
                log(QStringLiteral("[Playback] Success with format ") + label);
                // Leaves without dispose(), since the session is now playing.
                co_return true;
            }
            log(QStringLiteral("[Playback] Format ") + label + QStringLiteral(": playback failed, trying next"));
        } else {
            log(QStringLiteral("[Playback] Format ") + label + QStringLiteral(": initialization failed, trying next"));
        }
        session.dispose();
        // Runs after the last candidate too: three failures spend 3 × 250 = 750 ms here by
        // default.
        co_await m_deps.delay.wait(m_timings.betweenCandidates);
        ensureShown();
    }
    co_return false;
}

// Builds a complete state from m_title and m_streamUrl, so both must be up to date before the
// call.
void PlaybackStartSequence::publish(PlaybackStartState::Phase phase, QString errorMessage)
{
    PlaybackStartState next;
    next.phase = phase;
    next.title = m_title;
    next.streamUrl = m_streamUrl;
    next.errorMessage = std::move(errorMessage);
    m_state.publish(std::move(next));
}
