/*
 * Reads the descriptive fields that movies and series share, trying several key names for many of
 * them and leaving a field empty when none gives a value.
 */
#include "core/content/title_metadata.h"

using namespace Qt::Literals::StringLiterals;

TitleMetadata TitleMetadata::read(const JsonRecordReader<ProviderDetailView>& fields)
{
    TitleMetadata title;
    title.rating = fields.firstReadable({"rating"_L1, "vote_average"_L1}, parseJsonRating);
    title.year = fields.firstReadable({"year"_L1, "releaseDate"_L1, "releasedate"_L1}, parseJsonYear);
    title.description = fields.asText({"description"_L1, "plot"_L1});
    title.cast = fields.firstReadable({"cast"_L1, "actors"_L1}, parseStringListField);
    title.genres = fields.firstReadable({"genres"_L1, "genre"_L1}, parseStringListField);
    title.director = fields.asText({"director"_L1});
    title.trailer = fields.asText({"youtube_trailer"_L1, "trailer_url"_L1, "trailer"_L1});
    title.contentRating = parseContentRating(fields);
    // A blank tagline leaves the field empty, so a tagline that is present has visible text and no
    // spaces around it.
    if (const auto tagline = fields.asText({"tagline"_L1}); hasNonBlankText(tagline)) {
        title.tagline = tagline->trimmed();
    }
    title.tmdbId = fields.firstReadable({"tmdb_id"_L1, "tmdbId"_L1, "tmdb"_L1}, parseJsonInt);
    return title;
}

std::optional<QString> TitleMetadata::readCategoryName(const JsonRecordReader<ProviderDetailView>& fields)
{
    // The inner reader sees the category object alone, so a category_name at the top level of the
    // record is not considered.
    if (const auto category = fields.objectOnly("category"_L1)) {
        return JsonRecordReader(*category).textOnly({"category_name"_L1});
    }
    return std::nullopt;
}
