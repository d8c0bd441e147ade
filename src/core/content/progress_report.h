#pragma once

#include <QString>
#include <optional>

// One watch-progress report for a title: where the viewer is and how long it runs.
struct ProgressReport {
    QString contentId;
    QString contentType;
    qint64 positionSeconds = 0;
    qint64 durationSeconds = 0;
    // The series of an episode; an empty one counts as none.
    std::optional<QString> seriesId = std::nullopt;

    friend bool operator==(const ProgressReport&, const ProgressReport&) = default;
};
