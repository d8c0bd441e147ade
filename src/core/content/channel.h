#pragma once

#include "core/content/quality.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// A live channel of the catalogue.
struct Channel {
    QString id;
    QString name;
    std::optional<QString> logo;
    std::optional<qint64> number;
    std::optional<QString> groupId;
    QString url;
    Quality quality = Quality::sd;
    bool isHD = false;
    std::optional<QString> epgId;
    std::optional<QStringList> urls;

    // Throws JsonTypeError when a text-only field, `group` or `urls` holds the wrong kind of value.
    static Channel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // Over id, name, logo, number, groupId, url, quality and isHD.
    friend bool operator==(const Channel& a, const Channel& b);
};

size_t qHash(const Channel& channel, size_t seed = 0);
