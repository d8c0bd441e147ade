#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// One title of the profile's viewing history; the cloud lists the most recent first.
struct CloudHistoryEntry {
    QString contentId;
    QString contentType;
    std::optional<QString> seriesId;

    static CloudHistoryEntry fromJson(const QJsonObject& json);
};
