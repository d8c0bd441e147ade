/*
 * Brings a focused item into view, reaching the views through property and method names instead of
 * their C++ types. Lists and grids are moved by delegate index, a plain Flickable by a computed
 * `contentY`.
 */
#include "core/widgets/focus_reveal.h"

#include <QQuickItem>
#include <algorithm>

namespace {

// QQuickItemView::PositionMode::Contain
constexpr int containMode = 4;

} // namespace

void FocusReveal::reveal(QQuickItem* view, QQuickItem* focused)
{
    if (!view || !focused) {
        return;
    }
    auto* content = view->property("contentItem").value<QQuickItem*>();
    QQuickItem* delegate = focused;
    // Climbs to the direct child of the content item, which is the delegate; outside the view it
    // ends at null. If `content` is null it stops at the topmost item instead, hence both tests
    // below.
    while (delegate && delegate->parentItem() != content) {
        delegate = delegate->parentItem();
    }
    if (!delegate || !content) {
        return;
    }
    // Already wholly in view: the view stays where it is.
    const QRectF shown = delegate->mapRectToItem(view, QRectF(0, 0, delegate->width(), delegate->height()));
    if (shown.left() >= 0 && shown.top() >= 0 && shown.right() <= view->width() && shown.bottom() <= view->height()) {
        return;
    }
    // `indexAt` expects content coordinates, and the centre lies clear of the neighbours' edges.
    const QPointF centre = delegate->mapToItem(content, QPointF(delegate->width() / 2, delegate->height() / 2));
    // Stays -1 when the call fails, and nothing is scrolled.
    int index = -1;
    QMetaObject::invokeMethod(
        view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, centre.x()), Q_ARG(qreal, centre.y()));
    if (index >= 0) {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, containMode));
    }
}

void FocusReveal::revealInFlickable(QQuickItem* flickable, QQuickItem* focused)
{
    if (!flickable || !focused || !flickable->isAncestorOf(focused)) {
        return;
    }
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content) {
        return;
    }
    constexpr double margin = 24;
    const double top = focused->mapToItem(content, QPointF(0, 0)).y();
    const double bottom = top + focused->height();
    const double viewTop = flickable->property("contentY").toDouble();
    const double viewHeight = flickable->height();
    // Content shorter than the view gives 0, not a negative limit, which `std::clamp` must not get
    // as its upper bound.
    const double maxY = std::max(0.0, flickable->property("contentHeight").toDouble() - viewHeight);
    // With a view 400 high at 100, an item from 480 to 560 ends below 500, so the view moves to
    // 560 + 24 - 400 = 184; an item starting at 80 moves it to 56.
    double next = viewTop;
    if (top < viewTop) {
        next = top - margin;
    } else if (bottom > viewTop + viewHeight) {
        next = bottom + margin - viewHeight;
    }
    flickable->setProperty("contentY", std::clamp(next, 0.0, maxY));
}
