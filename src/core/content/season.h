#pragma once

#include "core/content/episode.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// A season of a series with its episodes.
struct Season {
    qint64 seasonNumber = 0;
    std::optional<QString> name;
    QList<Episode> episodes;

    // Throws JsonTypeError when `name` or `cover` holds something other than text.
    static Season fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // Over seasonNumber, name and episodes.
    friend bool operator==(const Season& a, const Season& b);
};

size_t qHash(const Season& season, size_t seed = 0);
