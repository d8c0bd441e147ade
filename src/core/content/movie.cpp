/*
 * Builds a movie from a provider record, writes it back as JSON, and works out its quality from a
 * free-text label. Fields are read through a view that merges the record with its nested detail
 * objects: first the part shared with series, then the movie's own. Equality and hashing use the
 * same six fields and must stay in step.
 */
#include "core/content/movie.h"

#include <QHashFunctions>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isAscii(QStringView text)
{
    // Also true for empty text, so an empty label takes the case-insensitive path and ends as sd.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The quality named by a label whose letters are upper case or compared without case.
Quality qualityFromUpperCaseMatch(QStringView label, Qt::CaseSensitivity sensitivity)
{
    const auto mentions = [&](QLatin1StringView part) { return label.contains(part, sensitivity); };
    // The order of these tests matters: "UHDB" and "FHD" both contain "HD", so testing for HD
    // first would turn them into hd. A label with several marks gets the best one, as "4K HD"
    // gives fourK.
    if (mentions("4K"_L1) || mentions("UHDB"_L1)) {
        return Quality::fourK;
    }
    if (mentions("FHD"_L1) || mentions("1080"_L1)) {
        return Quality::fullHd;
    }
    if (mentions("HD"_L1) || mentions("720"_L1)) {
        return Quality::hd;
    }
    return Quality::sd;
}

} // namespace

Movie Movie::fromJson(const QJsonObject& json)
{
    const ProviderDetailView merged(json, providerDetailKeys);
    const JsonRecordReader fields(merged);
    Movie movie;
    // Assigns the base part only; the movie's own fields are filled by the lines below.
    static_cast<TitleMetadata&>(movie) = TitleMetadata::read(fields);
    movie.id = fields.asText({"id"_L1, "movie_id"_L1}).value_or(QString());
    movie.name = fields.textOnly({"name"_L1, "title"_L1}).value_or(QString());
    movie.coverImage = fields.textOnly({"cover"_L1, "poster"_L1, "stream_icon"_L1, "movie_image"_L1, "cover_big"_L1});
    // The first present key decides: an unusable backdrop_image does not fall through.
    movie.backdropImage = parseBackdropField(fields.firstPresent({"backdrop_image"_L1, "backdrop_path"_L1}));
    // Takes the merged view itself, so a nested detail object can supply the duration as well.
    movie.duration = parseDurationSecondsFromMap(merged);
    movie.categoryId = fields.asText({"category_id"_L1});
    movie.categoryName = TitleMetadata::readCategoryName(fields);
    movie.streamUrl = fields.asText({"movie_link"_L1, "stream_url"_L1, "url"_L1}).value_or(QString());
    movie.quality = qualityFromText(fields.asText({"video_quality"_L1, "quality"_L1}));
    return movie;
}

Quality Movie::qualityFromText(const std::optional<QString>& text)
{
    // No text gives the same result as text that names no known quality.
    if (!text) {
        return Quality::sd;
    }
    // Outside ASCII, upper-casing and comparing without case differ (a ligature upper-cases
    // to two letters, the Kelvin sign folds to "k"), so only plain ASCII labels, the usual
    // ones, are matched without an upper-cased copy.
    if (isAscii(*text)) {
        return qualityFromUpperCaseMatch(*text, Qt::CaseInsensitive);
    }
    return qualityFromUpperCaseMatch(text->toUpper(), Qt::CaseSensitive);
}

QJsonObject Movie::toJson() const
{
    return QJsonObject{
        {"id"_L1, id},
        {"name"_L1, name},
        {"coverImage"_L1, jsonOrNull(coverImage)},
        {"backdropImage"_L1, jsonOrNull(backdropImage)},
        {"rating"_L1, jsonOrNull(rating)},
        {"year"_L1, jsonOrNull(year)},
        {"duration"_L1, jsonOrNull(duration)},
        {"categoryId"_L1, jsonOrNull(categoryId)},
        {"categoryName"_L1, jsonOrNull(categoryName)},
        {"description"_L1, jsonOrNull(description)},
        {"streamUrl"_L1, streamUrl},
        {"quality"_L1, qualityLabel(quality)},
    };
}

// The stream address, backdrop, duration and category are not compared, so a movie whose address
// alone has changed still equals its earlier reading.
bool operator==(const Movie& a, const Movie& b)
{
    return a.id == b.id && a.name == b.name && a.coverImage == b.coverImage && a.rating == b.rating && a.year == b.year
        && a.quality == b.quality;
}

// An absent rating or year hashes as -1; a real -1 would only collide, since operator== still
// tells the two apart.
size_t qHash(const Movie& movie, size_t seed)
{
    return qHashMulti(seed, movie.id, movie.name, movie.coverImage.value_or(QString()), movie.rating.value_or(-1.0),
        movie.year.value_or(-1), static_cast<int>(movie.quality));
}
