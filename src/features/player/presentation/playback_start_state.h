#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QtQmlIntegration>
#include <optional>

// What the playback page shows while its stream starts: loading, playing, or the
// failure view with the title's own stream address (never the proxy's) and the last error.
struct PlaybackStartState {
    Q_GADGET
    QML_VALUE_TYPE(playbackStartState)
    Q_PROPERTY(Phase phase MEMBER phase)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString streamUrl READ streamUrlText)
    Q_PROPERTY(bool hasStreamUrl READ hasStreamUrl)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)

public:
    enum class Phase { Loading, Playing, Failed };
    Q_ENUM(Phase)

    Phase phase = Phase::Loading;
    QString title;
    std::optional<QString> streamUrl;
    QString errorMessage; // empty when there is none to show

    QString streamUrlText() const { return streamUrl.value_or(QString()); }
    bool hasStreamUrl() const { return streamUrl.has_value(); }

    bool operator==(const PlaybackStartState&) const = default;
};

// Views name the phases as PlaybackStartState.Loading and so on: a value type's own
// name is lower-case, so its enums reach QML under this upper-case one.
namespace PlaybackStartStateEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlaybackStartState)
QML_FOREIGN_NAMESPACE(PlaybackStartState)
} // namespace PlaybackStartStateEnums
