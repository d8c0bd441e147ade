#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;

// The texts the catalogue's cards show, readable from QML as `TavrinPosters`.
class TavrinPosters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The release year as the card's second line; empty without a year.
    Q_INVOKABLE static QString yearLine(const QVariant& year);

    // "Episode 3 · 42m", or "Episode 3" without a known duration.
    static QString episodeListSubtitle(
        const AppLocalizations& texts, qint64 episodeNumber, std::optional<qint64> durationSeconds);
    // The same in the language the view shows.
    Q_INVOKABLE QString episodeListSubtitle(qint64 episodeNumber, const QVariant& durationSeconds) const;
};
