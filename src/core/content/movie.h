#pragma once

#include "core/content/quality.h"
#include "core/content/title_metadata.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// A movie of the catalogue, read from the cloud's record with the gaps of its own
// fields filled from the provider and enrichment objects nested in it.
struct Movie : TitleMetadata {
    QString id;
    QString name;
    std::optional<QString> coverImage;
    std::optional<QString> backdropImage;
    std::optional<qint64> duration; // seconds
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    QString streamUrl;
    Quality quality = Quality::sd;

    // Throws JsonTypeError when a text-only field or `category` holds the wrong kind of value.
    static Movie fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // The quality a movie's `video_quality` or `quality` text stands for ("1080p" is full HD).
    static Quality qualityFromText(const std::optional<QString>& text);

    // Over id, name, coverImage, rating, year and quality.
    friend bool operator==(const Movie& a, const Movie& b);
};

size_t qHash(const Movie& movie, size_t seed = 0);
