/*
 * Looks up TMDB records through the cloud and cleans provider titles for the search. resolve and
 * resolveTvEpisode check their input, build a cache key and a query, and hand both to shared,
 * which answers from the results table, joins a request in flight or starts one through fetch.
 * fetch reads the answer and stores the record. The look-ups work on a shared_ptr to State, which
 * holds the tables, the language and the disabled flag, so they can finish after the service is
 * destroyed.
 */
#include "core/services/tmdb_artwork_service.h"

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/api/cloud_answer.h"

#include <QCoroFuture>
#include <QLoggingCategory>
#include <QPromise>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcTmdb, "tavrin.tmdb")

namespace {

// Lets fetch be written once for both record types, with the specialisation choosing the parser.
template <typename Record> Record readRecord(const QJsonObject& data);

template <> TmdbArtwork readRecord<TmdbArtwork>(const QJsonObject& data)
{
    return TmdbArtwork::fromJson(data);
}

template <> TmdbTvEpisode readRecord<TmdbTvEpisode>(const QJsonObject& data)
{
    return TmdbTvEpisode::fromJson(data);
}

QString collapseWhiteSpace(QString text)
{
    static const QRegularExpression whiteSpace(u"\\s+"_s);
    return text.replace(whiteSpace, u" "_s).trimmed();
}

} // namespace

TmdbArtworkService::TmdbArtworkService(ApiClient& client)
    : m_state(std::make_shared<State>())
{
    m_state->client = &client;
}

TmdbArtworkService::~TmdbArtworkService()
{
    // Look-ups still in flight finish into the shared state without a client to ask again.
    m_state->client = nullptr;
}

void TmdbArtworkService::syncAppLocale(const std::optional<QLocale>& locale)
{
    const QString language = locale && locale->language() == QLocale::Arabic ? u"ar"_s : u"en"_s;
    if (language == m_state->language) {
        return;
    }
    m_state->language = language;
    // Requests already under way still finish for their callers. Their answers are stored under
    // keys that carry the old language, so they are not mistaken for the new one. The disabled
    // flag is kept.
    m_state->artwork = {};
    m_state->episodes = {};
}

QString TmdbArtworkService::language() const
{
    return m_state->language;
}

bool TmdbArtworkService::isDisabled() const
{
    return m_state->disabled;
}

QCoro::Task<TmdbArtwork> TmdbArtworkService::resolve(
    QString title, std::optional<qint64> tmdbId, TmdbContentType type, std::optional<qint64> year)
{
    // The copy in the coroutine keeps State alive across the await, and the rest of the body does
    // not touch the service itself.
    const std::shared_ptr<State> state = m_state;
    if (state->disabled) {
        co_return TmdbArtwork{};
    }
    const QString typeName = tmdbContentTypeName(type);
    const bool byId = tmdbId && *tmdbId > 0;
    // With an id, title and year play no part: movie 603 in English gives "movie:id:603:lang:en".
    // Without one, " The Matrix " and 1999 give "movie:q:the matrix:1999:lang:en". The texts go
    // into a single arg call so that a "%3" inside a title is not taken for a placeholder.
    const QString key = byId ? u"%1:id:%2:lang:%3"_s.arg(typeName).arg(*tmdbId).arg(state->language)
                             : u"%1:q:%2:%3:lang:%4"_s.arg(typeName, title.toLower().trimmed(),
                                 year ? QString::number(*year) : QString(), state->language);

    ApiQuery query{{u"type"_s, typeName}};
    if (byId) {
        query.append({u"tmdbId"_s, QString::number(*tmdbId)});
    } else {
        const QString cleaned = normaliseTitle(title);
        // A title such as "[HD]" cleans to nothing and cannot be searched, so the empty record is
        // stored without a request.
        if (cleaned.isEmpty()) {
            if (!state->artwork.results.contains(key)) {
                state->artwork.results.insert(key, TmdbArtwork{});
            }
            co_return state->artwork.results.value(key);
        }
        query.append({u"title"_s, cleaned});
        // A year of 1900 or earlier is left out of the query but stays part of the key.
        if (year && *year > 1900) {
            query.append({u"year"_s, QString::number(*year)});
        }
    }
    query.append({u"language"_s, state->language});
    co_return co_await shared(state, &State::artwork, key, u"tmdb/artwork"_s, query);
}

QCoro::Task<TmdbTvEpisode> TmdbArtworkService::resolveTvEpisode(qint64 episode, qint64 season, qint64 seriesTmdbId)
{
    const std::shared_ptr<State> state = m_state;
    // Season 0 is accepted, while episode and series numbers start at 1. Rejected numbers are
    // answered without touching the tables.
    if (state->disabled || seriesTmdbId < 1 || season < 0 || episode < 1) {
        co_return TmdbTvEpisode{};
    }
    const QString key = u"tv_ep:%1:%2:%3:lang:%4"_s.arg(seriesTmdbId).arg(season).arg(episode).arg(state->language);
    const ApiQuery query{
        {u"seriesTmdbId"_s, QString::number(seriesTmdbId)},
        {u"season"_s, QString::number(season)},
        {u"episode"_s, QString::number(episode)},
        {u"language"_s, state->language},
    };
    co_return co_await shared(state, &State::episodes, key, u"tmdb/tv-episode"_s, query);
}

QCoro::Task<std::optional<qint64>> TmdbArtworkService::resolveSeriesTmdbId(
    QString seriesTitle, std::optional<qint64> knownTmdbId, std::optional<qint64> year)
{
    if (knownTmdbId && *knownTmdbId > 0) {
        co_return knownTmdbId;
    }
    // Going through resolve means this shares the cached record and any request in flight with an
    // ordinary series look-up of the same title and year.
    const TmdbArtwork artwork = co_await resolve(seriesTitle, std::nullopt, TmdbContentType::series, year);
    if (artwork.tmdbId && *artwork.tmdbId >= 1) {
        co_return artwork.tmdbId;
    }
    co_return std::nullopt;
}

// Nothing suspends between the two table look-ups and the insert into inFlight, so a second caller
// on the same thread finds the entry instead of sending its own request.
template <typename Record>
QCoro::Task<Record> TmdbArtworkService::shared(
    std::shared_ptr<State> state, Tables<Record> State::*tables, QString key, QString path, ApiQuery query)
{
    if (const auto known = ((*state).*tables).results.constFind(key); known != ((*state).*tables).results.cend()) {
        co_return known.value();
    }
    if (const auto flight = ((*state).*tables).inFlight.constFind(key); flight != ((*state).*tables).inFlight.cend()) {
        // Copied out of the table, because the entry may be erased while this caller waits.
        QFuture<Record> pending = flight.value().second;
        co_return co_await pending;
    }

    // The first caller asks; later callers of the same key await its future.
    QPromise<Record> promise;
    promise.start();
    const quint64 id = ++state->nextFlightId;
    ((*state).*tables).inFlight.insert(key, {id, promise.future()});
    const auto land = [&] {
        // A language change may have emptied the table and a newer request taken the key.
        auto& inFlight = ((*state).*tables).inFlight;
        // For example, flight 1 starts in English, the language goes to Arabic and back, and
        // flight 2 takes the same key. When flight 1 lands it finds id 2 and leaves that entry
        // alone.
        if (const auto flight = inFlight.constFind(key); flight != inFlight.cend() && flight.value().first == id) {
            inFlight.erase(flight);
        }
    };
    try {
        Record record = co_await fetch(state, tables, key, path, query);
        // fetch has stored the record by now, so the entry can go before the waiting callers wake:
        // a repeated look-up finds the result.
        land();
        promise.addResult(record);
        promise.finish();
        co_return record;
    } catch (...) {
        // When reading the record threw, nothing was stored, so removing the entry lets a later
        // look-up ask again.
        land();
        // Hands the same failure to the callers awaiting the future, while the rethrow below gives
        // it to the first caller.
        promise.setException(std::current_exception());
        promise.finish();
        throw;
    }
}

template <typename Record>
QCoro::Task<Record> TmdbArtworkService::fetch(
    std::shared_ptr<State> state, Tables<Record> State::*tables, QString key, QString path, ApiQuery query)
{
    Record record;
    if (state->client) {
        try {
            // The client is used only to start the request. After the await the destructor may
            // have cleared the pointer, so the answer is handled through state alone.
            const ApiResponse response = co_await state->client->get(path, query);
            const QJsonObject answer = response.object();
            // A missing member does not equal false, so only an explicit false switches the
            // look-ups off. Data in the same answer is still read.
            if (answer.value("enabled"_L1) == QJsonValue(false)) {
                state->disabled = true; // for the rest of the run
            }
            if (const std::optional<QJsonObject> data = CloudAnswer::dataObject(response)) {
                record = readRecord<Record>(*data); // a wrongly typed field throws past the catch
            }
        } catch (const ApiError& error) {
            // Not asked again this run (unless the language changes).
            qCDebug(lcTmdb) << "TMDB look-up failed, remembered as empty:" << error.toString();
        }
    }
    ((*state).*tables).results.insert(key, record);
    co_return record;
}

// "01. The.Matrix (1999) [HD]" loses "01. ", then the year and the tag each become a blank, then
// the dot does, and trimming leaves "The Matrix".
QString TmdbArtworkService::normaliseTitle(const QString& title)
{
    static const QRegularExpression leadingNumbering(u"^\\d+[-_.]\\s*"_s);
    static const QRegularExpression yearInParentheses(u"\\s*\\(\\s*(19|20)\\d{2}\\s*\\)\\s*"_s);
    static const QRegularExpression bracketedTag(u"\\s*\\[[^\\]]+\\]\\s*"_s);
    // The neighbouring characters are looked at but not consumed, so both dots of "A.B.C" are
    // replaced. A letter must follow, so "5.1" keeps its dot.
    static const QRegularExpression dotBetweenWords(u"(?<=[a-zA-Z0-9])\\.(?=[a-zA-Z])"_s);
    static const QRegularExpression trailingParentheses(u"\\s*\\(\\s*([^)]*)\\)\\s*$"_s);
    static const QRegularExpression bareYear(u"^(?:19|20)\\d{2}$"_s);

    QString text = title.trimmed();
    if (text.isEmpty()) {
        return {};
    }
    text.remove(leadingNumbering);
    // A blank is put in rather than nothing, so that "Dune(2021)Part" becomes "Dune Part" and not
    // one word.
    text.replace(yearInParentheses, u" "_s);
    text.replace(bracketedTag, u" "_s);
    text.replace(dotBetweenWords, u" "_s);
    text = text.trimmed();
    // Each round drops one note from the end: "Heat (Uncut) (German)" becomes "Heat (Uncut)", then
    // "Heat". The text shrinks every time, so the loop ends.
    for (;;) {
        const QRegularExpressionMatch note = trailingParentheses.match(text);
        if (!note.hasMatch() || bareYear.match(note.captured(1).trimmed()).hasMatch()) {
            break;
        }
        text.truncate(note.capturedStart());
        while (!text.isEmpty() && text.back().isSpace()) {
            text.chop(1);
        }
    }
    return collapseWhiteSpace(text);
}

QString TmdbArtworkService::sanitizedPlaylistDisplayTitle(const QString& title)
{
    const QString cleaned = normaliseTitle(title);
    return cleaned.isEmpty() ? title.trimmed() : cleaned;
}

QString TmdbArtworkService::sanitizedEpisodeFallbackTitle(const QString& title)
{
    static const QRegularExpression marker(
        u"\\bS\\d{1,2}\\s*[\\.\\s_-]*\\s*E\\d{1,3}\\b"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression releaseTag(
        u"[\\s.]+(pure|web-dl|bluray|remux|proper|repack)\\s*$"_s, QRegularExpression::CaseInsensitiveOption);
    QString cleaned = normaliseTitle(title);
    if (cleaned.isEmpty()) {
        return title.trimmed();
    }
    // The marker goes before the release tag: "Show S01E02 BluRay" becomes "Show" after both
    // steps. The tag pattern is tied to the end of the text, so of "REMUX BluRay" only the last
    // word is removed.
    cleaned.replace(marker, u" "_s);
    cleaned.remove(releaseTag);
    return collapseWhiteSpace(cleaned);
}

// Needs the raw title, since normaliseTitle removes the year. A number without parentheses does
// not count: "Blade Runner 2049" gives none.
std::optional<qint64> TmdbArtworkService::extractYearFromTitle(const QString& title)
{
    static const QRegularExpression year(u"\\(\\s*((?:19|20)\\d{2})\\s*\\)"_s);
    const QRegularExpressionMatch match = year.match(title.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toLongLong();
}

std::optional<SeasonEpisodeNumbers> TmdbArtworkService::parseSeasonEpisode(const QString& title)
{
    static const QRegularExpression seasonEpisode(
        u"S(\\d{1,2})[\\s._-]*E(\\d{1,3})\\b"_s, QRegularExpression::CaseInsensitiveOption);
    // The word boundaries and digit limits keep a picture size such as "1920x1080" from matching.
    static const QRegularExpression crossForm(u"\\b(\\d{1,2})x(\\d{1,3})\\b"_s);
    if (title.trimmed().isEmpty()) {
        return std::nullopt;
    }
    for (const QRegularExpression* pattern : {&seasonEpisode, &crossForm}) {
        const QRegularExpressionMatch match = pattern->match(title);
        if (!match.hasMatch()) {
            continue;
        }
        const SeasonEpisodeNumbers numbers{match.captured(1).toLongLong(), match.captured(2).toLongLong()};
        // Numbers out of range do not end the search but pass it to the next pattern: "S99E01
        // 1x02" fails on season 99 and then gives season 1, episode 2.
        if (numbers.episode >= 1 && numbers.season >= 0 && numbers.season <= 50) {
            return numbers;
        }
    }
    return std::nullopt;
}

SeasonEpisodeNumbers TmdbArtworkService::episodeCoordsForTmdb(
    qint64 episodeNumber, qint64 seasonNumber, const QString& episodeTitle, qint64 screenSeason)
{
    if (const auto written = parseSeasonEpisode(episodeTitle)) {
        return *written;
    }
    // A seasonNumber of 0 counts as unknown here, so season 0 results only from a marker in the
    // title. With no marker, episode 0, season 0 and screen season 3 give season 3, episode 1.
    return SeasonEpisodeNumbers{
        .season = seasonNumber >= 1 ? seasonNumber : (screenSeason > 0 ? screenSeason : 1),
        .episode = episodeNumber > 0 ? episodeNumber : 1,
    };
}
