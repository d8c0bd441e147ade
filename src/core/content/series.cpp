/*
 * Reads a series from a record merged with its nested detail objects, and writes, compares and
 * hashes it. Parsing goes down from here to the seasons and from each season to its episodes.
 * Equality and hashing share five fields and leave the seasons out, so two readings with different
 * episodes can be equal.
 */
#include "core/content/series.h"

#include "core/content/embedded_records.h"

#include <QHashFunctions>

using namespace Qt::Literals::StringLiterals;

Series Series::fromJson(const QJsonObject& json)
{
    const ProviderDetailView merged(json, providerDetailKeys);
    const JsonRecordReader fields(merged);
    Series series;
    // Fills the base part only; the series' own fields follow.
    static_cast<TitleMetadata&>(series) = TitleMetadata::read(fields);
    TitleMetadata::readCategoryName(fields); // not kept, but a malformed category fails the series
    series.id = fields.asText({"id"_L1, "series_id"_L1}).value_or(QString());
    series.name = fields.textOnly({"name"_L1, "title"_L1}).value_or(QString());
    series.coverImage = fields.textOnly({"cover"_L1, "poster"_L1});
    // Unlike a movie's, an unusable backdrop_image falls through to backdrop_path.
    series.backdropImage = fields.firstReadable({"backdrop_image"_L1, "backdrop_path"_L1}, parseBackdropField);
    // The first present key decides, so `season` is not a second chance for an unusable `seasons`.
    series.seasons = decodeEmbeddedRecords<Season>(fields.firstPresent({"seasons"_L1, "season"_L1}));
    return series;
}

// Description, cast, genres and backdrop are not written.
QJsonObject Series::toJson() const
{
    QJsonArray seasonsJson;
    for (const Season& season : seasons) {
        seasonsJson.append(season.toJson());
    }
    return QJsonObject{
        {"id"_L1, id},
        {"name"_L1, name},
        {"coverImage"_L1, jsonOrNull(coverImage)},
        {"rating"_L1, jsonOrNull(rating)},
        {"year"_L1, jsonOrNull(year)},
        {"seasons"_L1, seasonsJson},
    };
}

bool operator==(const Series& a, const Series& b)
{
    return a.id == b.id && a.name == b.name && a.coverImage == b.coverImage && a.rating == b.rating && a.year == b.year;
}

size_t qHash(const Series& series, size_t seed)
{
    // -1 stands for an absent rating or year.
    return qHashMulti(seed, series.id, series.name, series.coverImage.value_or(QString()), series.rating.value_or(-1.0),
        series.year.value_or(-1));
}
