#pragma once

#include <QString>

// The kind of a TMDB look-up; its name is the `type` sent to the cloud and the
// first part of a cache key.
enum class TmdbContentType {
    movie,
    series,
};

inline QString tmdbContentTypeName(TmdbContentType type)
{
    return type == TmdbContentType::movie ? QStringLiteral("movie") : QStringLiteral("series");
}
