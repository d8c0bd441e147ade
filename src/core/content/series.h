#pragma once

#include "core/content/season.h"
#include "core/content/title_metadata.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// A series of the catalogue with its seasons and their embedded episodes, read
// like a movie from the record merged with its nested provider objects.
struct Series : TitleMetadata {
    QString id;
    QString name;
    std::optional<QString> coverImage;
    std::optional<QString> backdropImage;
    QList<Season> seasons;

    // Throws JsonTypeError when a text-only field, `category` or a season holds the wrong kind of value.
    static Series fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // Over id, name, coverImage, rating and year.
    friend bool operator==(const Series& a, const Series& b);
};

size_t qHash(const Series& series, size_t seed = 0);
