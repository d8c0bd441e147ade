/*
 * Declares an in-memory store whose rows are JSON objects found by profile id and then by
 * contentId; readers hand out copies, so changes go through the add, record, save and remove
 * methods.
 */
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// Favorites, viewing history and watch progress, kept per viewer profile, newest first.
class ProfileLibrary {
public:
    // An empty type returns all favorites; "live" and "channel" find each other's rows.
    QJsonArray favorites(const QString& profileId, const QString& type) const;
    bool isFavorite(const QString& profileId, const QString& contentId) const;
    void addFavorite(const QString& profileId, const QString& contentId, const QString& contentType);
    bool removeFavorite(const QString& profileId, const QString& contentId);

    QJsonArray history(const QString& profileId) const;
    void recordWatch(const QString& profileId, const QJsonObject& entry);
    bool removeHistory(const QString& profileId, const QString& contentId);

    // Progress rows, optionally only one series' episodes.
    QJsonArray progress(const QString& profileId, const QString& contentType, const QString& seriesId) const;
    std::optional<QJsonObject> progressOf(const QString& profileId, const QString& contentId) const;
    // Started and not finished, newest first.
    QJsonArray continueWatching(const QString& profileId) const;
    // Works out isCompleted from the reported position and duration, whatever the report itself
    // says about it.
    void saveProgress(const QString& profileId, const QJsonObject& report);
    bool removeProgress(const QString& profileId, const QString& contentId);

private:
    static bool removeContent(QList<QJsonObject>& rows, const QString& contentId);

    // Keyed by profile id; within one list no two rows share a contentId.
    QHash<QString, QList<QJsonObject>> m_favorites;
    QHash<QString, QList<QJsonObject>> m_history;
    QHash<QString, QList<QJsonObject>> m_progress;
};
