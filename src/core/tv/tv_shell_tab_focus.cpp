/*
 * Finds the nearest enclosing TvShellTabFocus by walking up the parent items, and offers the
 * answer to QML through an attached object that looks again when its own item's parent or window
 * changes.
 */
#include "core/tv/tv_shell_tab_focus.h"

#include <QQuickWindow>

TvShellTabFocus::TvShellTabFocus(QQuickItem* parent)
    : QQuickItem(parent)
{ }

TvShellTabFocus* TvShellTabFocus::maybeOf(const QQuickItem* item)
{
    // Starts at the parent, so a TvShellTabFocus asked about itself gets the one around it, or
    // null.
    for (QQuickItem* ancestor = item ? item->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        if (auto* holder = qobject_cast<TvShellTabFocus*>(ancestor)) {
            return holder;
        }
    }
    return nullptr;
}

TvShellTabFocusAttached* TvShellTabFocus::qmlAttachedProperties(QObject* attachee)
{
    return new TvShellTabFocusAttached(attachee);
}

void TvShellTabFocus::setTabBarHasFocus(bool hasFocus)
{
    if (m_tabBarHasFocus == hasFocus) {
        return;
    }
    m_tabBarHasFocus = hasFocus;
    emit tabBarHasFocusChanged();
}

TvShellTabFocusAttached::TvShellTabFocusAttached(QObject* attachee)
    : QObject(attachee)
    , m_attachee(qobject_cast<QQuickItem*>(attachee))
{
    // An attachee that is no QQuickItem leaves this null: nothing is connected and the holder
    // stays null.
    if (m_attachee) {
        // A page is usually created first and placed into the shell afterwards.
        connect(m_attachee, &QQuickItem::parentChanged, this, &TvShellTabFocusAttached::resolve);
        connect(m_attachee, &QQuickItem::windowChanged, this, &TvShellTabFocusAttached::resolve);
    }
    resolve();
}

TvShellTabFocus* TvShellTabFocusAttached::holder() const
{
    return qobject_cast<TvShellTabFocus*>(m_holder.data());
}

void TvShellTabFocusAttached::resolve()
{
    QQuickItem* next = TvShellTabFocus::maybeOf(m_attachee);
    // Moving the item about below the same holder emits nothing.
    if (next == m_holder.data()) {
        return;
    }
    m_holder = next;
    emit holderChanged();
}
