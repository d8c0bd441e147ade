#pragma once

#include <QJsonObject>
#include <QString>

// One favorite of the profile.
struct CloudFavorite {
    QString contentId;
    QString contentType;

    static CloudFavorite fromJson(const QJsonObject& json);
};
