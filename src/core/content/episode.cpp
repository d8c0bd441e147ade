/*
 * Reads an episode from a provider record, writes a reduced form back, and ranks and words
 * episodes for continue-watching cards. fromJson fills the fields once, and the later methods only
 * calculate from them. One noise test on titles serves both the richness score and the card title,
 * so a change to it alters which reading wins as well as what the viewer sees. Equality and
 * hashing cover the same seven fields and must be changed together.
 */
#include "core/content/episode.h"

#include "core/utils/json_record_reader.h"
#include "core/utils/playlist_metadata_fallback.h"
#include "core/utils/provider_detail_view.h"

#include <QHashFunctions>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array<QLatin1StringView, 1> episodeDetailKeys{QLatin1StringView("info")};

} // namespace

Episode Episode::fromJson(const QJsonObject& json)
{
    const ProviderDetailView merged(json, episodeDetailKeys);
    const JsonRecordReader fields(merged);
    Episode episode;
    episode.id = fields.asText({"id"_L1, "episode_id"_L1}).value_or(QString());
    // When no key gives a number the value is 0, which the score and the resume line take as
    // unknown because both test for at least 1.
    episode.seasonNumber = fields.firstReadable({"season"_L1, "season_number"_L1}, parseJsonInt).value_or(0);
    episode.episodeNumber
        = fields.firstReadable({"episode"_L1, "episode_num"_L1, "episode_number"_L1}, parseJsonInt).value_or(0);
    episode.name
        = fields.firstNonBlankString({"name"_L1, "title"_L1, "episode_name"_L1, "movie_name"_L1, "EpisodeName"_L1})
              .value_or(QString());
    episode.description = fields.firstNonBlankString(
        {"plot"_L1, "description"_L1, "overview"_L1, "summary"_L1, "story"_L1, "content"_L1});
    episode.coverImage = fields.asText({"cover"_L1, "image"_L1});
    episode.seriesId = fields.asText({"series_id"_L1, "seriesId"_L1});
    episode.seriesName = fields.asText({"series_name"_L1, "seriesName"_L1});
    episode.seriesPoster = fields.asText({"series_poster"_L1, "seriesPoster"_L1, "series_cover"_L1});
    episode.durationSeconds = parseDurationSecondsFromMap(merged);
    episode.streamUrl = fields.asText({"movie_link"_L1, "stream_url"_L1, "url"_L1}).value_or(QString());
    // Only JSON true or the number 1 counts as watched; the number 2, the text "true" and an
    // absent key all leave the flag false.
    const QJsonValue watched = fields.value("watched"_L1);
    episode.isWatched = watched == QJsonValue(true) || (watched.isDouble() && watched.toDouble() == 1.0);
    return episode;
}

// Writes names such as seasonNumber that fromJson does not look for, so this output is not an
// input for it. Series fields, cover and duration are left out.
QJsonObject Episode::toJson() const
{
    return QJsonObject{
        {"id"_L1, id},
        {"seasonNumber"_L1, seasonNumber},
        {"episodeNumber"_L1, episodeNumber},
        {"name"_L1, name},
        {"description"_L1, jsonOrNull(description)},
        {"streamUrl"_L1, streamUrl},
        {"isWatched"_L1, isWatched},
    };
}

bool Episode::looksLikeNoiseSeriesTitle(QStringView title)
{
    const QStringView trimmed = title.trimmed();
    if (trimmed.isEmpty() || PlaylistMetadataFallback::isPlaceholder(trimmed)) {
        return true;
    }
    const QString lower = trimmed.toString().toLower();
    // Looks anywhere in the text, so "show.mkv?x=1" is caught as well as "show.mkv".
    for (const auto extension : {".mkv"_L1, ".mp4"_L1, ".avi"_L1, ".ts"_L1, ".m3u8"_L1, ".mov"_L1}) {
        if (lower.contains(extension)) {
            return true;
        }
    }
    // Anchored at the start only: "S01E02 Pilot" and "s1 - e2" match, "Pilot S01E02" does not.
    static const QRegularExpression leadingCode(
        QStringLiteral("^s\\s*\\d+\\s*[-:.]?\\s*e\\s*\\d+"), QRegularExpression::CaseInsensitiveOption);
    // Not anchored, so "my series ep 5 s 2" matches too.
    static const QRegularExpression seriesEpisodeCode(
        QStringLiteral("series\\s+ep\\s*\\d+\\s+s\\s*\\d+"), QRegularExpression::CaseInsensitiveOption);
    return leadingCode.match(lower).hasMatch() || seriesEpisodeCode.match(lower).hasMatch();
}

// The two titles together weigh 11 and the two numbers 8, so a well-named reading beats one that
// is only numbered. The stream address adds 1, enough to separate readings that are otherwise
// equal.
int Episode::metadataRichnessScore() const
{
    int score = 0;
    if (seasonNumber >= 1) {
        score += 4;
    }
    if (episodeNumber >= 1) {
        score += 4;
    }
    if (!looksLikeNoiseSeriesTitle(name)) {
        score += 6;
    }
    // A missing series name is tested as empty text, which counts as noise and earns nothing.
    if (!looksLikeNoiseSeriesTitle(seriesName.value_or(QString()))) {
        score += 5;
    }
    if (!streamUrl.isEmpty()) {
        score += 1;
    }
    return score;
}

std::optional<Episode> Episode::preferRicher(const std::optional<Episode>& a, const std::optional<Episode>& b)
{
    // With both absent this returns the empty `a`, so scores are compared only when both hold an
    // episode.
    if (!b) {
        return a;
    }
    if (!a) {
        return b;
    }
    return a->metadataRichnessScore() < b->metadataRichnessScore() ? b : a;
}

QString Episode::displayTitleForContinue(const QString& fallback) const
{
    const QString series = seriesName.value_or(QString()).trimmed();
    if (!looksLikeNoiseSeriesTitle(series)) {
        return series;
    }
    const QString episodeName = name.trimmed();
    if (!looksLikeNoiseSeriesTitle(episodeName)) {
        return episodeName;
    }
    return series.isEmpty() ? fallback : series;
}

std::optional<QString> Episode::posterForContinue() const
{
    // Presence, not content, picks the field: a blank series poster does not fall through.
    const std::optional<QString>& chosen = seriesPoster ? seriesPoster : coverImage;
    if (!hasNonBlankText(chosen)) {
        return std::nullopt;
    }
    return chosen->trimmed();
}

// A blank override counts as absent and the search goes on, unlike a blank series poster, which
// ends it.
std::optional<QString> Episode::continueWatchingPosterImage(const std::optional<QString>& overrideImage) const
{
    if (hasNonBlankText(overrideImage)) {
        return overrideImage->trimmed();
    }
    return posterForContinue();
}

std::optional<QString> Episode::resumeDetail(const QString& seriesTitle) const
{
    const QString episodeName = name.trimmed();
    // Case is ignored, but only the name is trimmed; seriesTitle is compared as passed.
    const bool nameAddsSomething = !episodeName.isEmpty() && episodeName.toLower() != seriesTitle.toLower();
    if (seasonNumber < 1 && episodeNumber < 1) {
        return nameAddsSomething ? std::optional<QString>(episodeName) : std::nullopt;
    }
    // One known number is enough for this form, so season 2 without an episode number reads "S2 ·
    // E0".
    QString detail = u"S%1 \u00b7 E%2"_s.arg(seasonNumber).arg(episodeNumber);
    if (nameAddsSomething) {
        // Added after the numbers are filled in, so a name containing %1 stays as it is.
        detail += u" \u00b7 "_s + episodeName;
    }
    return detail;
}

// isWatched, coverImage and durationSeconds are not compared, so readings that differ only there
// are equal.
bool operator==(const Episode& a, const Episode& b)
{
    return a.id == b.id && a.seasonNumber == b.seasonNumber && a.episodeNumber == b.episodeNumber && a.name == b.name
        && a.streamUrl == b.streamUrl && a.seriesName == b.seriesName && a.seriesPoster == b.seriesPoster;
}

// An absent series name and an empty one hash alike although they are unequal, which costs a
// collision and nothing more.
size_t qHash(const Episode& episode, size_t seed)
{
    return qHashMulti(seed, episode.id, episode.seasonNumber, episode.episodeNumber, episode.name, episode.streamUrl,
        episode.seriesName.value_or(QString()), episode.seriesPoster.value_or(QString()));
}
