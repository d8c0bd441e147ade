#pragma once

#include "core/router/route_table.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Typed route arguments: the router parses a location once, in C++, and a page reads
// the value of its route from `RoutePage.arguments`. Absent optional values read as
// null in QML.

// What the "/playback" location hands to the playback page.
struct PlaybackRouteArguments {
    Q_GADGET
    Q_PROPERTY(QString contentId MEMBER contentId)
    Q_PROPERTY(QString contentType MEMBER contentType)
    Q_PROPERTY(QVariant startPosition READ startPositionValue)
    Q_PROPERTY(QVariant seriesId READ seriesIdValue)
    Q_PROPERTY(QVariant seriesTmdbId READ seriesTmdbIdValue)
    QML_VALUE_TYPE(playbackRouteArguments)

public:
    QString contentId; // "" when absent
    QString contentType; // "movie" when absent
    std::optional<int> startPosition;
    std::optional<QString> seriesId; // never empty
    std::optional<int> seriesTmdbId;

    static PlaybackRouteArguments from(const RouteMatch& match);
    static QVariant of(const RouteMatch& match);
    bool operator==(const PlaybackRouteArguments&) const = default;

    QVariant startPositionValue() const;
    QVariant seriesIdValue() const;
    QVariant seriesTmdbIdValue() const;
};

// The id of a title or playlist page ("/movies/:id", "/series/:id", "/settings/playlists/:id").
struct IdRouteArguments {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    QML_VALUE_TYPE(idRouteArguments)

public:
    QString id;

    static QVariant of(const RouteMatch& match);
    bool operator==(const IdRouteArguments&) const = default;
};

// A series' season, and in "/series/:id/season/:season/episode/:episode" one episode of it.
// A number that is not a whole decimal number is absent.
struct EpisodeRouteArguments {
    Q_GADGET
    Q_PROPERTY(QString seriesId MEMBER seriesId)
    Q_PROPERTY(QVariant season READ seasonValue)
    Q_PROPERTY(QVariant episode READ episodeValue)
    QML_VALUE_TYPE(episodeRouteArguments)

public:
    QString seriesId;
    std::optional<int> season;
    std::optional<int> episode;

    static EpisodeRouteArguments from(const RouteMatch& match);
    static QVariant of(const RouteMatch& match);
    bool operator==(const EpisodeRouteArguments&) const = default;

    QVariant seasonValue() const;
    QVariant episodeValue() const;
};

// The impersonation code of "/login" (`impersonate`, trimmed of surrounding blanks),
// empty when absent.
struct LoginRouteArguments {
    Q_GADGET
    Q_PROPERTY(QString impersonate MEMBER impersonate)
    QML_VALUE_TYPE(loginRouteArguments)

public:
    QString impersonate;

    static QVariant of(const RouteMatch& match);
    bool operator==(const LoginRouteArguments&) const = default;
};

// The reset token of "/reset-password" (`token`), as the link carried it; empty when absent.
struct ResetPasswordRouteArguments {
    Q_GADGET
    Q_PROPERTY(QString token MEMBER token)
    QML_VALUE_TYPE(resetPasswordRouteArguments)

public:
    QString token;

    static QVariant of(const RouteMatch& match);
    bool operator==(const ResetPasswordRouteArguments&) const = default;
};

// The pairing code of "/approve-tv": `c`, else `code`, else none (null in QML).
struct ApproveTvRouteArguments {
    Q_GADGET
    Q_PROPERTY(QVariant code READ codeValue)
    QML_VALUE_TYPE(approveTvRouteArguments)

public:
    std::optional<QString> code;

    static QVariant of(const RouteMatch& match);
    bool operator==(const ApproveTvRouteArguments&) const = default;

    QVariant codeValue() const;
};

// The pairing code of "/approve-tv": `c`, else `code`, else none.
std::optional<QString> approveTvCode(const RouteMatch& match);

// A whole decimal number, optionally signed and surrounded by blanks; none otherwise.
std::optional<int> parseDecimalInt(const QString& text);
