/*
 * Tells which parts of a title's input matter for its metadata lines and for its TMDB look-up.
 */
#include "features/details/domain/content_detail_input.h"

#include <tuple>

bool ContentDetailInput::hasPlaylistMetadata() const
{
    // A set value counts whatever it holds, so a runtime of 0 gives true.
    return playlistRating || tagline || genres || runtimeSeconds || director || cast || rated;
}

bool ContentDetailInput::sameLookupAs(const ContentDetailInput& other) const
{
    const auto lookupOf = [](const ContentDetailInput& input) {
        return std::tie(input.title, input.posterUrl, input.tmdbContentType, input.tmdbId, input.year, input.trailerUrl,
            input.tmdbLookupTitle, input.preferTmdbOverview, input.preferTmdbTitle);
    };
    return lookupOf(*this) == lookupOf(other);
}
