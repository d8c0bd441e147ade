#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

// The profile's watch progress of one title, as the cloud keeps it. Positions and
// durations are whole seconds.
struct CloudWatchProgress {
    QString contentId;
    // "movie", "episode", "live", "channel", "series" or "season".
    QString contentType;
    std::optional<QString> seriesId;
    qint64 currentPositionSeconds = 0;
    std::optional<qint64> durationSeconds;
    bool isCompleted = false;
    std::optional<QDateTime> updatedAt;

    // How far through the title the viewer is, 0 to 1; 0 without a positive duration.
    double progressRatio() const;

    // Never throws: unusable values give the defaults.
    static CloudWatchProgress fromJson(const QJsonObject& json);
};
