#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// A catalogue category of live, movie or series items.
struct Category {
    QString id;
    QString name;
    std::optional<QString> parentId;
    std::optional<qint64> itemCount;

    // Throws JsonTypeError when the name is not text or a count is not a number.
    static Category fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // Over id, name and itemCount.
    friend bool operator==(const Category& a, const Category& b);
};

size_t qHash(const Category& category, size_t seed = 0);
