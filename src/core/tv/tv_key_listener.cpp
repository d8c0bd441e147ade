/*
 * Watches a whole window for back keys through an event filter, which sees each event before the
 * window handles it. The window and the active flag together decide where the filter sits, and
 * listenTo is the one place that moves it. In eventFilter, returning true consumes the press,
 * while false lets it travel on to the focused control.
 */
#include "core/tv/tv_key_listener.h"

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

TvKeyListener::TvKeyListener(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The item can enter or change windows after it was made active, so the filter has to follow
    // it.
    connect(this, &QQuickItem::windowChanged, this,
        [this](QQuickWindow* window) { listenTo(m_active ? window : nullptr); });
}

TvKeyListener::~TvKeyListener()
{
    listenTo(nullptr);
}

void TvKeyListener::setRouter(QObject* router)
{
    if (m_router == router) {
        return;
    }
    m_router = router;
    emit routerChanged();
}

void TvKeyListener::setActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    listenTo(m_active ? window() : nullptr);
    emit activeChanged();
}

void TvKeyListener::listenTo(QQuickWindow* window)
{
    if (m_listening == window) {
        return;
    }
    // The old filter comes off before the pointer moves on, so at most one window is filtered. A
    // window already destroyed reads as null and needs no removal.
    if (m_listening) {
        m_listening->removeEventFilter(this);
    }
    m_listening = window;
    if (m_listening) {
        m_listening->installEventFilter(this);
    }
}

bool TvKeyListener::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses are looked at, so the release after a consumed press is not consumed here.
    if (event->type() != QEvent::KeyPress) {
        return QQuickItem::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat() || !TvRemoteKeys::isBackKey(key->key())) {
        return false;
    }
    // An open popup (a sheet, a dialog) closes on Back itself, never the page beneath.
    if (m_listening && insidePopup(m_listening->activeFocusItem())) {
        return false;
    }
    auto* navigator = qobject_cast<BackNavigator*>(m_router.data());
    if (!navigator || !navigator->canPop()) {
        return false;
    }
    navigator->popPage();
    return true;
}
