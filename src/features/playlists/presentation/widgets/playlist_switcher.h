#pragma once

#include "core/state/await_guard.h"
#include "features/playlists/presentation/playlist_page_services.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The active-playlist pill and the switcher it opens (a sheet, a dialog on TV). The
// switcher only activates: it reloads no catalogue and navigates nowhere, so catalogue
// pages keep their data until they reload by their own rules. A failed activation
// leaves it open with a notice, so that the viewer can pick again.
class PlaylistSwitcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool pillShown READ pillShown NOTIFY stateChanged)
    Q_PROPERTY(QString pillText READ pillText NOTIFY stateChanged)
    Q_PROPERTY(ListCase listCase READ listCase NOTIFY stateChanged)

public:
    // What the switcher's list area shows.
    enum class ListCase {
        Loading, // a load runs and there are no playlists yet
        Empty,
        List,
    };
    Q_ENUM(ListCase)

    explicit PlaylistSwitcher(QObject* parent = nullptr);
    explicit PlaylistSwitcher(PlaylistPageServices services, QObject* parent = nullptr);
    ~PlaylistSwitcher() override;

    bool isOpen() const { return m_open; }
    // Before the first load ends with no playlists the pill takes no space.
    bool pillShown() const;
    QString pillText() const;
    ListCase listCase() const;

    Q_INVOKABLE void show();
    // Closed by Back, a tap outside or a drag: nothing changes.
    Q_INVOKABLE void close();
    Q_INVOKABLE void choose(const QString& playlistId);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void managePlaylists();
    Q_INVOKABLE void addPlaylist();

    QCoro::Task<> chooseAsync(QString playlistId);

signals:
    void openChanged();
    void stateChanged();

private:
    void closeAndGo(const QString& location);

    PlaylistPageServices m_services;
    AwaitGuard m_guard;
    bool m_open = false;
};
