/*
 * Turns a fresh press of a back key into one page pop on the router. The checks in handleKey run
 * in order: a key that is not for the router passes on or goes to the focused popup, and only an
 * actual pop reports it as handled.
 */
#include "core/tv/tv_back_keys.h"

#include "core/tv/back_navigator.h"
#include "core/tv/tv_remote_keys.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace {

bool insidePopup(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) {
            return true;
        }
    }
    return false;
}

} // namespace

TvBackKeys::TvBackKeys(QQuickItem* parent)
    : WindowKeyHandler(parent)
{
    setStage(Stage::Shell);
}

void TvBackKeys::setRouter(QObject* router)
{
    if (m_router == router) {
        return;
    }
    m_router = router;
    emit routerChanged();
}

WindowKeyHandler::Outcome TvBackKeys::handleKey(const QKeyEvent& key)
{
    if (key.isAutoRepeat() || !TvRemoteKeys::isBackKey(key.key())) {
        return Outcome::Pass;
    }
    if (window() && insidePopup(window()->activeFocusItem())) {
        return Outcome::ToFocus;
    }
    // An unset or destroyed router reads as null here, so the key passes on.
    auto* navigator = qobject_cast<BackNavigator*>(m_router.data());
    if (!navigator || !navigator->canPop()) {
        return Outcome::Pass;
    }
    navigator->popPage();
    return Outcome::Handled;
}
