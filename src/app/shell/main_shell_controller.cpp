/*
 * Joins the shell's bars to the router. Highlights are not stored but worked out from the router's
 * location and branch on each read, and the router's location signal is passed on so that bindings
 * read them again. Taps go the other way: the tab tables turn an item into an action, which is run
 * on the router.
 */
#include "app/shell/main_shell_controller.h"

#include "core/router/app_router.h"
#include "core/router/routes.h"

MainShellController::MainShellController(QObject* parent)
    : QObject(parent)
{ }

void MainShellController::setRouter(AppRouter* router)
{
    if (m_router == router) {
        return;
    }
    // Without this, a replaced router would go on triggering updates here.
    if (m_router) {
        disconnect(m_router, nullptr, this, nullptr);
    }
    m_router = router;
    if (m_router) {
        connect(m_router, &AppRouter::locationChanged, this, &MainShellController::locationChanged);
    }
    emit routerChanged();
    // The highlights depend on the router too, so they must be read again even though no
    // navigation took place.
    emit locationChanged();
}

QString MainShellController::location() const
{
    // The guarded pointer turns null when the router is destroyed; the location is then empty.
    return m_router ? m_router->location() : QString();
}

int MainShellController::branch() const
{
    return m_router ? m_router->currentBranch() : 0;
}

int MainShellController::phoneTabIndex() const
{
    return ShellTabs::phoneTabIndexForShell(location(), branch());
}

int MainShellController::tvTabIndex() const
{
    return ShellTabs::tvTabIndexForShell(location(), branch());
}

int MainShellController::activeWideLink() const
{
    return ShellTabs::activeWideLinkFor(location());
}

bool MainShellController::showsHomeModeToggle() const
{
    return ShellTabs::showsHomeModeToggle(location());
}

void MainShellController::phoneTabTapped(int item)
{
    run(ShellTabs::phoneTabAction(item));
}

void MainShellController::tvTabTapped(int tab)
{
    run(ShellTabs::tvTabAction(tab));
}

void MainShellController::wideLinkTapped(int link)
{
    run(ShellTabs::wideLinkAction(link));
}

void MainShellController::brandTapped()
{
    run(ShellTabAction::goTo(Routes::home()));
}

void MainShellController::run(const std::optional<ShellTabAction>& action)
{
    // Covers both a tap before a router is set and an index outside the tables.
    if (!m_router || !action) {
        return;
    }
    if (action->kind == ShellTabAction::Kind::SwitchBranch) {
        m_router->goBranch(action->branch);
    } else {
        m_router->go(action->location);
    }
}
