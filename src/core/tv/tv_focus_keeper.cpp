/*
 * Remembers the last shown control that had the window's focus, with its scene rectangle, and
 * brings the focus back when it falls off the controls. The watch function ties this to one window
 * at a time, focusMoved either records a good focus or queues a repair, and mend looks at the
 * focus again a turn later before it changes anything.
 */
#include "core/tv/tv_focus_keeper.h"

#include "core/tv/spatial_navigator.h"

#include <QQuickWindow>
#include <QTimer>

namespace {

// An item's isVisible already reflects its parents, but opacity does not, so the walk up is what
// catches a control inside a page faded to 0.
bool shown(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0) {
            return false;
        }
    }
    return true;
}

// The open popup (a dialog, a sheet) that holds the item, or null.
const QQuickItem* popupOf(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

TvFocusKeeper::TvFocusKeeper(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(
        this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) { watch(m_active ? window : nullptr); });
}

void TvFocusKeeper::setActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    watch(m_active ? window() : nullptr);
    emit activeChanged();
}

QQuickItem* TvFocusKeeper::controlOf(QQuickItem* item)
{
    while (item && !SpatialNavigator::isFocusCandidate(item)) {
        item = item->parentItem();
    }
    return item && shown(item) ? item : nullptr;
}

void TvFocusKeeper::watch(QQuickWindow* window)
{
    if (m_watched == window) {
        return;
    }
    if (m_watched) {
        disconnect(m_watched, nullptr, this, nullptr);
    }
    m_watched = window;
    if (m_watched) {
        connect(m_watched, &QQuickWindow::activeFocusItemChanged, this, &TvFocusKeeper::focusMoved);
        // The window may already have a focused item, for which no change signal will come.
        focusMoved();
    }
}

void TvFocusKeeper::focusMoved()
{
    if (QQuickItem* control = controlOf(m_watched ? m_watched->activeFocusItem() : nullptr)) {
        m_lastControl = control;
        // Stored as a plain rectangle because the control may be destroyed before mend needs its
        // place.
        m_lastPlace = control->mapRectToScene(control->boundingRect());
        return;
    }
    // Several focus changes in one turn share a single queued mend.
    if (!m_mendPending) {
        m_mendPending = true;
        QTimer::singleShot(0, this, &TvFocusKeeper::mend);
    }
}

void TvFocusKeeper::mend()
{
    // Cleared before the early returns, so a later loss of focus can queue a repair again.
    m_mendPending = false;
    if (!m_active || !m_watched || !m_watched->isActive()) {
        return;
    }
    QQuickItem* focused = m_watched->activeFocusItem();
    if (controlOf(focused)) {
        return;
    }
    // An open dialog or sheet places its own focus.
    if (popupOf(focused)) {
        return;
    }
    // A control remembered from inside a popup is not returned to; its place alone guides the
    // search.
    QQuickItem* target = popupOf(m_lastControl) ? nullptr : controlOf(m_lastControl);
    if (!target) {
        // In the region that holds the focus now (the page or dialog), else the window.
        QQuickItem* inside = focused && shown(focused) ? focused : m_watched->contentItem();
        target = SpatialNavigator::controlNearest(inside, m_lastPlace);
    }
    if (target) {
        target->forceActiveFocus(Qt::TabFocusReason);
    }
}
