#pragma once

#include "core/state/await_guard.h"
#include "features/playlists/presentation/playlist_page_services.h"
#include "features/playlists/presentation/widgets/auto_refresh_choices_model.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The auto-refresh dialog's logic, owned by the page that opens the dialog: it opens
// on the interval in force, and a saved choice goes to the playlists holder (which
// keeps it on the device and in the cloud) and is confirmed by a notice while the
// page is still shown. Cancelling changes nothing.
class CatalogAutoRefreshPicker : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(int selection READ selection WRITE select NOTIFY selectionChanged)
    Q_PROPERTY(AutoRefreshChoicesModel* choices READ choices CONSTANT)

public:
    explicit CatalogAutoRefreshPicker(QObject* parent = nullptr);
    explicit CatalogAutoRefreshPicker(PlaylistPageServices services, QObject* parent = nullptr);
    ~CatalogAutoRefreshPicker() override;

    bool isOpen() const { return m_open; }
    int selection() const { return m_choices->selection(); }
    AutoRefreshChoicesModel* choices() const { return m_choices; }

    // Opens the dialog on the interval in force.
    Q_INVOKABLE void show();
    Q_INVOKABLE void select(int minutes);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void openChanged();
    void selectionChanged();

private:
    QCoro::Task<> applyAutoRefreshPick(int minutes);
    void setOpen(bool open);

    PlaylistPageServices m_services;
    AutoRefreshChoicesModel* m_choices;
    AwaitGuard m_guard;
    bool m_open = false;
};
