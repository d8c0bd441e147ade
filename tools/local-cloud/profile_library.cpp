/*
 * Stores and reads favorites, viewing history and watch progress as lists of JSON rows, one list
 * of each sort per profile. A write removes the row with the same contentId, then prepends a fresh
 * one stamped by now(); this alone keeps the lists newest first, since no reader sorts. Readers
 * filter a copy taken with value(), so the stored rows stay as they are and an unknown profile
 * reads as empty. Writes and removals use operator[], which adds an empty list for a new profile.
 */
#include "profile_library.h"

#include <QDateTime>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString contentIdKey = u"contentId"_s;
const QString contentTypeKey = u"contentType"_s;

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QJsonArray toArray(const QList<QJsonObject>& rows)
{
    QJsonArray array;
    for (const QJsonObject& row : rows) {
        array.append(row);
    }
    return array;
}

// An empty wanted type matches any row, and "live" and "channel" count as one kind in both
// directions. Other types must be equal, case included.
bool sameKind(const QString& wanted, const QString& stored)
{
    const auto isLive = [](const QString& type) { return type == "live"_L1 || type == "channel"_L1; };
    return wanted.isEmpty() || wanted == stored || (isLive(wanted) && isLive(stored));
}

} // namespace

// Tells whether a row was removed, which the public remove methods pass on. Writers ignore the
// result and call this to keep a single row per contentId.
bool ProfileLibrary::removeContent(QList<QJsonObject>& rows, const QString& contentId)
{
    return rows.removeIf([&](const QJsonObject& row) { return row.value(contentIdKey).toString() == contentId; }) > 0;
}

QJsonArray ProfileLibrary::favorites(const QString& profileId, const QString& type) const
{
    QList<QJsonObject> rows = m_favorites.value(profileId);
    rows.removeIf([&](const QJsonObject& row) { return !sameKind(type, row.value(contentTypeKey).toString()); });
    return toArray(rows);
}

bool ProfileLibrary::isFavorite(const QString& profileId, const QString& contentId) const
{
    const QList<QJsonObject> rows = m_favorites.value(profileId);
    return std::any_of(rows.cbegin(), rows.cend(),
        [&](const QJsonObject& row) { return row.value(contentIdKey).toString() == contentId; });
}

// Adding a favorite again moves it to the front with the new type and time; it makes no second
// row.
void ProfileLibrary::addFavorite(const QString& profileId, const QString& contentId, const QString& contentType)
{
    QList<QJsonObject>& rows = m_favorites[profileId];
    removeContent(rows, contentId);
    rows.prepend(QJsonObject{{contentIdKey, contentId}, {contentTypeKey, contentType}, {u"createdAt"_s, now()}});
}

bool ProfileLibrary::removeFavorite(const QString& profileId, const QString& contentId)
{
    return removeContent(m_favorites[profileId], contentId);
}

QJsonArray ProfileLibrary::history(const QString& profileId) const
{
    return toArray(m_history.value(profileId));
}

void ProfileLibrary::recordWatch(const QString& profileId, const QJsonObject& entry)
{
    QList<QJsonObject>& rows = m_history[profileId];
    const QString contentId = entry.value(contentIdKey).toString();
    removeContent(rows, contentId);
    QJsonObject row{
        {contentIdKey, contentId}, {contentTypeKey, entry.value(contentTypeKey).toString()}, {u"watchedAt"_s, now()}};
    // The key is copied only when it holds a string, so a null or missing seriesId leaves it out
    // of the row.
    if (entry.value(u"seriesId"_s).isString()) {
        row.insert(u"seriesId"_s, entry.value(u"seriesId"_s));
    }
    rows.prepend(row);
}

bool ProfileLibrary::removeHistory(const QString& profileId, const QString& contentId)
{
    return removeContent(m_history[profileId], contentId);
}

// An empty argument switches its filter off; with both given, a row must pass both. The type is
// compared exactly, without the live and channel pairing of sameKind. A row without a seriesId
// drops out once a series is asked for.
QJsonArray ProfileLibrary::progress(const QString& profileId, const QString& contentType, const QString& seriesId) const
{
    QList<QJsonObject> rows = m_progress.value(profileId);
    rows.removeIf([&](const QJsonObject& row) {
        return (!contentType.isEmpty() && row.value(contentTypeKey).toString() != contentType)
            || (!seriesId.isEmpty() && row.value(u"seriesId"_s).toString() != seriesId);
    });
    return toArray(rows);
}

std::optional<QJsonObject> ProfileLibrary::progressOf(const QString& profileId, const QString& contentId) const
{
    for (const QJsonObject& row : m_progress.value(profileId)) {
        if (row.value(contentIdKey).toString() == contentId) {
            return row;
        }
    }
    return std::nullopt;
}

QJsonArray ProfileLibrary::continueWatching(const QString& profileId) const
{
    QList<QJsonObject> rows = m_progress.value(profileId);
    rows.removeIf([](const QJsonObject& row) { return row.value(u"isCompleted"_s).toBool(); });
    return toArray(rows);
}

void ProfileLibrary::saveProgress(const QString& profileId, const QJsonObject& report)
{
    QList<QJsonObject>& rows = m_progress[profileId];
    const QString contentId = report.value(contentIdKey).toString();
    removeContent(rows, contentId);
    const double position = report.value(u"positionSeconds"_s).toDouble();
    const double duration = report.value(u"durationSeconds"_s).toDouble();
    // Finished means 95 per cent watched: 171 of 180 seconds counts, 170.9 does not and is stored
    // as 170, because the comparison uses the values before the cast drops the fraction. The
    // duration test keeps a report of 0 of 0 seconds from counting as finished.
    QJsonObject row{{contentIdKey, contentId}, {contentTypeKey, report.value(contentTypeKey).toString()},
        {u"positionSeconds"_s, qint64(position)}, {u"durationSeconds"_s, qint64(duration)},
        {u"isCompleted"_s, duration > 0 && position >= duration * 0.95}, {u"updatedAt"_s, now()}};
    if (report.value(u"seriesId"_s).isString()) {
        row.insert(u"seriesId"_s, report.value(u"seriesId"_s));
    }
    rows.prepend(row);
}

bool ProfileLibrary::removeProgress(const QString& profileId, const QString& contentId)
{
    return removeContent(m_progress[profileId], contentId);
}
