/*
 * Handles ArrowUp in a page by trying a focus move first and asking the shell for its tab bar only
 * when that move fails.
 */
#include "core/tv/tv_shell_escape.h"

#include "core/tv/spatial_navigator.h"
#include "core/tv/tv_mode.h"
#include "core/tv/tv_remote_keys.h"
#include "core/tv/tv_shell_tab_focus.h"

#include <QKeyEvent>
#include <QQuickWindow>

TvShellEscape::TvShellEscape(QQuickItem* parent)
    : TvFocusRegion(parent)
{ }

void TvShellEscape::keyPressEvent(QKeyEvent* event)
{
    // Ignored up front, so that each early return, and a page with no holder around it, lets the
    // key travel on to the parent item.
    event->ignore();
    const TvMode* tvMode = TvMode::of(this);
    if (!tvMode || !tvMode->isTv() || event->key() != Qt::Key_Up || !TvRemoteKeys::isPlain(event->modifiers())
        || !window()) {
        return;
    }
    if (SpatialNavigator::moveFocus(window()->activeFocusItem(), SpatialNavigator::Direction::Up)) {
        event->accept();
        return;
    }
    if (auto* holder = TvShellTabFocus::maybeOf(this)) {
        emit holder->focusTabBar();
        event->accept();
    }
}
