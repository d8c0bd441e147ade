#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// What the cloud's TMDB look-up knows about one episode of a series.
struct TmdbTvEpisode {
    std::optional<QString> name;
    std::optional<QString> overview;
    std::optional<QString> stillUrl;

    // Throws JsonTypeError when a field holds something other than text.
    static TmdbTvEpisode fromJson(const QJsonObject& json);

    // Any of the three is not blank.
    bool hasEnrichment() const;

    bool operator==(const TmdbTvEpisode&) const = default;
};
