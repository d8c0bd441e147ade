#pragma once

#include "app/shell/shell_tabs.h"
#include "core/router/app_router.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The main shell's chromes as the view sees them: which phone item, TV chip and wide
// link is highlighted for the router's location, and what tapping each one does.
class MainShellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(int phoneTabIndex READ phoneTabIndex NOTIFY locationChanged)
    Q_PROPERTY(int tvTabIndex READ tvTabIndex NOTIFY locationChanged)
    Q_PROPERTY(int activeWideLink READ activeWideLink NOTIFY locationChanged)
    Q_PROPERTY(bool showsHomeModeToggle READ showsHomeModeToggle NOTIFY locationChanged)

public:
    explicit MainShellController(QObject* parent = nullptr);

    AppRouter* router() const { return m_router; }
    void setRouter(AppRouter* router);

    int phoneTabIndex() const;
    int tvTabIndex() const;
    int activeWideLink() const;
    bool showsHomeModeToggle() const;

    Q_INVOKABLE void phoneTabTapped(int item);
    Q_INVOKABLE void tvTabTapped(int tab);
    Q_INVOKABLE void wideLinkTapped(int link);
    Q_INVOKABLE void brandTapped();

signals:
    void routerChanged();
    void locationChanged();

private:
    QString location() const;
    int branch() const;
    void run(const std::optional<ShellTabAction>& action);

    QPointer<AppRouter> m_router;
};
