#pragma once

#include "core/content/episode.h"
#include "core/content/movie.h"
#include "core/content/series.h"

#include <QString>
#include <variant>

// A title that can be added to the profile's favorites.
using FavoriteItem = std::variant<Movie, Series, Episode>;

// The title's id and the kind the cloud files it under ("movie", "series", "episode").
QString favoriteContentId(const FavoriteItem& item);
QString favoriteContentType(const FavoriteItem& item);
