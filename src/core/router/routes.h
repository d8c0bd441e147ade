#pragma once

#include "core/router/route_arguments.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The locations of the app's routes, one builder per route that takes ids: every id
// is encoded once here, so a location always matches back to the same arguments.
// Pages and controllers navigate with these (`Routes.playlistEdit(id)` in QML), never
// with locations written by hand.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString login();
    Q_INVOKABLE static QString registerAccount();
    Q_INVOKABLE static QString forgotPassword();
    Q_INVOKABLE static QString tvPair();
    Q_INVOKABLE static QString profileSelection();
    Q_INVOKABLE static QString serverCodeEntry();
    Q_INVOKABLE static QString serverManualEntry();
    Q_INVOKABLE static QString home();
    Q_INVOKABLE static QString movieDetails(const QString& id);
    Q_INVOKABLE static QString seriesDetails(const QString& id);
    Q_INVOKABLE static QString settings();
    Q_INVOKABLE static QString playlists();
    Q_INVOKABLE static QString playlistNew();
    // A playlist whose id reads "new" stays its own edit page, not the new-playlist one.
    Q_INVOKABLE static QString playlistEdit(const QString& id);
    Q_INVOKABLE static QString playbackSettings();
    // The playback page of a live channel.
    Q_INVOKABLE static QString channelPlayback(const QString& channelId);
    Q_INVOKABLE static QString liveTvBrowse();
    Q_INVOKABLE static QString favoritesList();
    // Only the values present go into the query; a start position is always written.
    static QString playback(const PlaybackRouteArguments& arguments);
    // The catalogue tabs and the history page, which home links to.
    Q_INVOKABLE static QString movies();
    Q_INVOKABLE static QString series();
    Q_INVOKABLE static QString liveTv();
    Q_INVOKABLE static QString history();
    // The playback page of an episode, opened directly (no resume question).
    Q_INVOKABLE static QString episodePlayback(const QString& episodeId);
    // The shell's other tab targets.
    Q_INVOKABLE static QString search();
    Q_INVOKABLE static QString favorites();
};
