#pragma once

#include "core/router/route_table.h"

#include <optional>

// What the "/playback" location hands to the playback page.
struct PlaybackRouteArguments {
    QString contentId; // "" when absent
    QString contentType; // "movie" when absent
    std::optional<int> startPosition;
    std::optional<QString> seriesId; // never empty
    std::optional<int> seriesTmdbId;

    static PlaybackRouteArguments from(const RouteMatch& match);
    bool operator==(const PlaybackRouteArguments&) const = default;
};

// The pairing code of "/approve-tv": `c`, else `code`, else none.
std::optional<QString> approveTvCode(const RouteMatch& match);

// A whole decimal number, optionally signed and surrounded by blanks; none otherwise.
std::optional<int> parseDecimalInt(const QString& text);
