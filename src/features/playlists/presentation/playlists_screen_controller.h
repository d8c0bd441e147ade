#pragma once

#include "core/state/await_guard.h"
#include "core/state/view_case.h"
#include "core/widgets/action_list_model.h"
#include "features/playlists/presentation/playlist_page_services.h"
#include "features/playlists/presentation/playlist_tiles_model.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>

struct Playlist;

// The playlists page: the account's sources from the playlists holder with their
// catalogue summaries, and the row and page actions (activate, edit, delete, test,
// reload the catalogue, add, set the auto-reload). Every action reports through a
// notice; none blocks the page, and a catalogue reload publishes how long it has been
// running.
class PlaylistsScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(PlaylistTilesModel* playlists READ playlists CONSTANT)
    Q_PROPERTY(ActionListModel* actions READ actions CONSTANT)
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY viewChanged)
    // The failed load's message, for the error view.
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    Q_PROPERTY(bool hasActive READ hasActive NOTIFY viewChanged)
    // The auto-reload interval in force, as its choice is labelled ("Every 12 hours").
    Q_PROPERTY(QString autoRefreshLabel READ autoRefreshLabel NOTIFY viewChanged)
    Q_PROPERTY(bool catalogWorkRunning READ catalogWorkRunning NOTIFY catalogWorkChanged)
    Q_PROPERTY(int catalogWorkSeconds READ catalogWorkSeconds NOTIFY catalogWorkChanged)
    // The list inside the settings page: rows offer switch, test and reload only, and the
    // list is loaded as the section opens when it never was. Set once, as it is made.
    Q_PROPERTY(bool settingsSection MEMBER m_settingsSection)

public:
    explicit PlaylistsScreenController(QObject* parent = nullptr);
    explicit PlaylistsScreenController(PlaylistPageServices services, QObject* parent = nullptr);
    ~PlaylistsScreenController() override;

    PlaylistTilesModel* playlists() const { return m_tiles; }
    ActionListModel* actions() const { return m_actions; }
    // Loading while a load runs with nothing to show, Error when it failed, Empty for
    // an account without playlists.
    ViewCase view() const;
    QString errorText() const;
    bool hasActive() const;
    QString autoRefreshLabel() const;
    bool catalogWorkRunning() const { return m_catalogWorkCount > 0; }
    int catalogWorkSeconds() const;

    // The list pulled down, or the refresh action: a load without the loading view.
    Q_INVOKABLE void refreshList();
    // The error view's retry: a load with the loading view.
    Q_INVOKABLE void retry();
    // Opens the add page; the list reloads when it closes.
    Q_INVOKABLE void addPlaylist();
    // A tap on a row edits the active playlist and activates any other.
    Q_INVOKABLE void openRow(const QString& id);
    Q_INVOKABLE void activate(const QString& id);
    Q_INVOKABLE void edit(const QString& id);
    // Asks first; only an explicit yes deletes.
    Q_INVOKABLE void deletePlaylist(const QString& id);
    Q_INVOKABLE void testConnection(const QString& id);
    // Xtream: the cloud imports the catalogue again first. Then the probe.
    Q_INVOKABLE void reloadCatalog(const QString& id);
    Q_INVOKABLE void reloadActiveCatalog();
    // The page's action of that id.
    void trigger(const QString& id);
    // The row action `actionId` of the playlist `playlistId`.
    void triggerRow(const QString& playlistId, const QString& actionId);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void viewChanged();
    void catalogWorkChanged();
    // The auto-reload action: the page opens its picker.
    void autoRefreshRequested();

private:
    // Starts `action` for the row's playlist; an unknown row does nothing.
    void startRowAction(
        const QString& id, const char* what, QCoro::Task<> (PlaylistsScreenController::*action)(Playlist));
    // A holder operation a row action awaits. Held in a named local of the action: a
    // temporary inside a `co_await` expression is what GCC 12 mishandles.
    using Work = std::function<QCoro::Task<>()>;
    // Awaits `work`; its failure is shown as a notice while the page lives. Completes
    // with whether it succeeded and the page still lives.
    QCoro::Task<bool> succeeded(const Work& work);
    QCoro::Task<> runAdd();
    QCoro::Task<> runActivate(Playlist playlist);
    QCoro::Task<> runDelete(Playlist playlist);
    QCoro::Task<> runTest(Playlist playlist);
    QCoro::Task<> runReload(Playlist playlist);

    std::optional<Playlist> playlist(const QString& id) const;
    void showFailure(std::exception_ptr failure) const;
    void rebuild();
    void beginCatalogWork();
    void endCatalogWork();

    PlaylistPageServices m_services;
    PlaylistTilesModel* m_tiles;
    ActionListModel* m_actions;
    AwaitGuard m_guard;
    int m_catalogWorkCount = 0;
    QElapsedTimer m_catalogWorkClock;
    QTimer m_catalogWorkTick;
    bool m_settingsSection = false;
};
