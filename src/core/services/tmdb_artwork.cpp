/*
 * Reads the cloud's artwork record and tells how much of it is usable. Text fields are strict and
 * throw on another kind of value, while a list field of another kind is left absent. The has*
 * checks then treat an empty text or list like an absent one.
 */
#include "core/services/tmdb_artwork.h"

#include "core/api/api_url.h"
#include "core/utils/json_record_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each element's text form; empty texts dropped. Anything but a list is no list.
std::optional<QStringList> textList(const QJsonValue& value)
{
    if (!value.isArray()) {
        return std::nullopt;
    }
    // An empty array gives an empty list rather than none, and ["Drama", ""] gives a list of one.
    QStringList texts;
    const QJsonArray array = value.toArray();
    for (const QJsonValue element : array) {
        if (auto text = jsonTextForm(element); text && !text->isEmpty()) {
            texts.append(std::move(*text));
        }
    }
    return texts;
}

} // namespace

TmdbArtwork TmdbArtwork::fromJson(const QJsonObject& json)
{
    const JsonRecordReader fields(json);
    TmdbArtwork artwork;
    artwork.tmdbId = parseJsonInt(fields.value("tmdbId"_L1));
    artwork.title = fields.textOnly({"title"_L1});
    artwork.year = parseJsonYear(fields.value("year"_L1));
    artwork.overview = fields.textOnly({"overview"_L1});
    artwork.rating = parseJsonRating(fields.value("rating"_L1));
    artwork.posterUrl = fields.textOnly({"posterUrl"_L1});
    artwork.backdropUrl = fields.textOnly({"backdropUrl"_L1});
    artwork.runtimeMinutes = parseJsonInt(fields.value("runtimeMinutes"_L1));
    artwork.genres = textList(fields.value("genres"_L1));
    artwork.tagline = fields.textOnly({"tagline"_L1});
    artwork.certification = fields.textOnly({"certification"_L1});
    artwork.director = fields.textOnly({"director"_L1});
    artwork.cast = textList(fields.value("cast"_L1));
    artwork.trailerYoutubeKey = fields.textOnly({"trailerYoutubeKey"_L1});
    return artwork;
}

std::optional<QString> TmdbArtwork::trailerUrl() const
{
    // An empty key counts as no key, which also keeps it from counting as enrichment below.
    if (!trailerYoutubeKey || trailerYoutubeKey->isEmpty()) {
        return std::nullopt;
    }
    // Encoding keeps a character such as & in the key from starting another query parameter.
    return u"https://www.youtube.com/watch?v="_s + encodeUriComponent(*trailerYoutubeKey);
}

bool TmdbArtwork::hasArtwork() const
{
    return (posterUrl && !posterUrl->isEmpty()) || (backdropUrl && !backdropUrl->isEmpty());
}

bool TmdbArtwork::hasEnrichment() const
{
    // The id, title, running time and certification do not count, so a record holding only those
    // has no enrichment. Rating and year count by being present, whatever their value.
    return hasArtwork() || hasNonBlankText(overview) || hasNonBlankText(tagline) || rating.has_value()
        || (genres && !genres->isEmpty()) || (cast && !cast->isEmpty()) || hasNonBlankText(director)
        || trailerUrl().has_value() || year.has_value();
}
