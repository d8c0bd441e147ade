#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>
#include <optional>

// Starting a movie or an episode at a saved position: whether to ask the viewer
// "Continue watching?", where playback then starts, and the "/playback" location.

// What a caller knows of the title it wants to play.
struct ResumeRequest {
    QString contentId;
    QString contentType;
    int resumeSeconds = 0;
    std::optional<int> durationSeconds;
    bool isFullyWatched = false;
    std::optional<QString> seriesId;
    std::optional<int> seriesTmdbId;
};

struct ResumeDecision {
    bool ask = false;
    // Where playback starts when nobody is asked; what "Continue" answers when asked.
    int startPosition = 0;
    bool operator==(const ResumeDecision&) const = default;
};

// Asks only for a title not fully watched, at least 10 s in and below 92 % of a known duration.
ResumeDecision resumeDecisionFor(int resumeSeconds, std::optional<int> durationSeconds, bool isFullyWatched);

// The playback location that starts `contentId` at `startPosition`.
QString playbackRoute(const QString& contentId, const QString& contentType, const std::optional<QString>& seriesId,
    std::optional<int> seriesTmdbId, int startPosition);

// The saved position as the question shows it: "m:ss" below an hour, else "h:mm:ss"; at most 24 hours.
QString formatLeftOff(int seconds);

class PageNavigator;

// What opening playback needs from the page that asks: the question, and whether it
// is still shown.
class ResumeChoiceHost {
public:
    virtual ~ResumeChoiceHost() = default;
    // None when the viewer cancelled, 0 to start over, `resumeSeconds` to continue.
    virtual QCoro::Task<std::optional<int>> showResumePlaybackDialog(int resumeSeconds) = 0;
    virtual bool isMounted() const = 0;
};

// Asks when the rule says so, then pushes the playback page unless the viewer
// cancelled or the page went away. Completes once navigation was requested or refused.
QCoro::Task<> openPlaybackWithResumeChoice(ResumeRequest request, ResumeChoiceHost& host, PageNavigator& navigator);

// The same rules for views.
class ResumePlayback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Negative positions count as 0. Unknown durations are given as 0 or less.
    Q_INVOKABLE static bool shouldAsk(int resumeSeconds, int durationSeconds, bool isFullyWatched);
    Q_INVOKABLE static QString route(const QString& contentId, const QString& contentType, const QString& seriesId,
        int seriesTmdbId, int startPosition);
    Q_INVOKABLE static QString leftOff(int seconds);
};
