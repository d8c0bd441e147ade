#include "core/tv/spatial_navigator.h"

#include "core/tv/pending_layout.h"
#include "core/tv/tv_focus_region.h"
#include "core/tv/tv_remote_keys.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Direction = SpatialNavigator::Direction;

// An item's rectangle in scene coordinates, without its own scale: a focused card that
// grows must not change which neighbours count as beside, above or below it.
QRectF sceneRectOf(const QQuickItem* item)
{
    const QRectF local(item->position(), item->size());
    return item->parentItem() ? item->parentItem()->mapRectToScene(local) : local;
}

// A rectangle seen along a direction: `along` grows in the direction of travel,
// `across` is the perpendicular axis.
struct Extent {
    double alongLo;
    double alongHi;
    double acrossLo;
    double acrossHi;

    double alongLength() const { return alongHi - alongLo; }
    double acrossCenter() const { return (acrossLo + acrossHi) / 2; }
};

Extent extentOf(const QRectF& r, Direction direction)
{
    switch (direction) {
    case Direction::Down:
        return {r.top(), r.bottom(), r.left(), r.right()};
    case Direction::Up:
        return {-r.bottom(), -r.top(), r.left(), r.right()};
    case Direction::Right:
        return {r.left(), r.right(), r.top(), r.bottom()};
    case Direction::Left:
        break;
    }
    return {-r.right(), -r.left(), r.top(), r.bottom()};
}

QQuickItem* regionOf(QQuickItem* from)
{
    for (QQuickItem* item = from; item; item = item->parentItem()) {
        if (qobject_cast<TvFocusRegion*>(item) || item->inherits("QQuickPopupItem")) {
            return item;
        }
    }
    if (from->window()) {
        return from->window()->contentItem();
    }
    QQuickItem* top = from;
    while (top->parentItem()) {
        top = top->parentItem();
    }
    return top;
}

void collectCandidates(QQuickItem* root, const QQuickItem* skip, std::vector<QQuickItem*>& out)
{
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible() || !child->isEnabled()) {
            continue;
        }
        if (SpatialNavigator::isFocusCandidate(child)) {
            // A control is one stop: what it holds is its own business.
            if (child != skip) {
                out.push_back(child);
            }
            continue;
        }
        collectCandidates(child, skip, out);
    }
}

// The first control when nothing is focused yet: the one nearest the edge the travel
// starts from, then the one nearest the start of the perpendicular axis.
QQuickItem* firstInDirection(const std::vector<QQuickItem*>& candidates, Direction direction)
{
    QQuickItem* best = nullptr;
    std::pair<double, double> bestKey{};
    for (QQuickItem* candidate : candidates) {
        const Extent e = extentOf(sceneRectOf(candidate), direction);
        const std::pair<double, double> key{e.alongLo, e.acrossLo};
        if (!best || key < bestKey) {
            best = candidate;
            bestKey = key;
        }
    }
    return best;
}

QQuickItem* nearestInDirection(
    const std::vector<QQuickItem*>& candidates, const QRectF& originRect, Direction direction)
{
    struct Choice {
        QQuickItem* item = nullptr;
        double score = std::numeric_limits<double>::infinity();
        double offset = std::numeric_limits<double>::infinity();

        void consider(QQuickItem* candidate, double candidateScore, double candidateOffset)
        {
            constexpr double kSameScore = 0.5;
            if (candidateScore < score - kSameScore
                || (std::abs(candidateScore - score) <= kSameScore && candidateOffset < offset)) {
                item = candidate;
                score = candidateScore;
                offset = candidateOffset;
            }
        }
    };

    const Extent origin = extentOf(originRect, direction);
    // Controls in line with the origin (in the same row for Left and Right, the same
    // column for Up and Down) come first, the nearest ahead; only when none lies in
    // line does the nearest one off to the side count.
    Choice inLine;
    Choice aside;
    for (QQuickItem* candidate : candidates) {
        const Extent c = extentOf(sceneRectOf(candidate), direction);
        // Ahead of the origin; it may overlap a little (a grown card, rows of uneven
        // height), but a control beside the origin is not ahead of it.
        const double tolerance = 0.25 * std::min(origin.alongLength(), c.alongLength());
        if (c.alongLo < origin.alongHi - tolerance) {
            continue;
        }
        const double gapAlong = std::max(0.0, c.alongLo - origin.alongHi);
        const double overlap = std::min(c.acrossHi, origin.acrossHi) - std::max(c.acrossLo, origin.acrossLo);
        const double offset = std::abs(c.acrossCenter() - origin.acrossCenter());
        if (overlap > 0.5) {
            inLine.consider(candidate, gapAlong, offset);
        } else {
            // Off to the side costs twice as much as further ahead.
            const double gapAcross = std::max(0.0, -overlap);
            aside.consider(candidate, gapAlong + 2 * gapAcross, offset);
        }
    }
    return inLine.item ? inLine.item : aside.item;
}

struct ScrollAxis {
    const char* position;
    const char* origin;
    const char* contentSize;
    const char* startMargin;
    const char* endMargin;
};

constexpr ScrollAxis kVertical{"contentY", "originY", "contentHeight", "topMargin", "bottomMargin"};
constexpr ScrollAxis kHorizontal{"contentX", "originX", "contentWidth", "leftMargin", "rightMargin"};

void scrollToShow(QObject* flickable, const ScrollAxis& axis, double viewSize, double lo, double hi)
{
    const double position = flickable->property(axis.position).toDouble();
    double next = position;
    if (lo < position) {
        next = lo;
    } else if (hi > position + viewSize) {
        next = hi - viewSize;
    } else {
        return;
    }
    const double origin = flickable->property(axis.origin).toDouble();
    const double min = origin - flickable->property(axis.startMargin).toDouble();
    const double max = origin + flickable->property(axis.contentSize).toDouble()
        + flickable->property(axis.endMargin).toDouble() - viewSize;
    next = std::clamp(next, min, std::max(min, max));
    if (next != position) {
        flickable->setProperty(axis.position, next);
    }
}

} // namespace

bool SpatialNavigator::isFocusCandidate(const QQuickItem* item)
{
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled() && item->width() > 0
        && item->height() > 0;
}

std::optional<SpatialNavigator::Direction> SpatialNavigator::directionForKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    default:
        return std::nullopt;
    }
}

QQuickItem* SpatialNavigator::findTarget(QQuickItem* from, Direction direction)
{
    if (!from) {
        return nullptr;
    }
    QQuickItem* region = regionOf(from);
    // Rows that appeared since the last frame are measured where they will be drawn.
    settlePendingLayout(region);
    std::vector<QQuickItem*> candidates;
    collectCandidates(region, from, candidates);
    if (!isFocusCandidate(from)) {
        return firstInDirection(candidates, direction);
    }
    return nearestInDirection(candidates, sceneRectOf(from), direction);
}

QQuickItem* SpatialNavigator::controlNearest(QQuickItem* inside, const QRectF& place)
{
    if (!inside) {
        return nullptr;
    }
    QQuickItem* region = regionOf(inside);
    settlePendingLayout(region);
    std::vector<QQuickItem*> candidates;
    collectCandidates(region, nullptr, candidates);
    QQuickItem* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (QQuickItem* candidate : candidates) {
        const QPointF apart = sceneRectOf(candidate).center() - place.center();
        const double distance = std::hypot(apart.x(), apart.y());
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool SpatialNavigator::moveFocus(QQuickItem* from, Direction direction)
{
    QQuickItem* target = findTarget(from, direction);
    if (!target) {
        return false;
    }
    // A keyboard reason, so controls that draw a focus frame only for keyboard focus do.
    target->forceActiveFocus(Qt::TabFocusReason);
    ensureVisible(target);
    return true;
}

void SpatialNavigator::ensureVisible(QQuickItem* item)
{
    if (!item || !item->parentItem()) {
        return;
    }
    const QRectF local(item->position(), item->size());
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = ancestor->property("contentItem").value<QQuickItem*>();
        if (!content) {
            continue;
        }
        // Mapped afresh for each flickable: scrolling an inner one moves the item.
        const QRectF rect = content->mapRectFromItem(item->parentItem(), local);
        scrollToShow(ancestor, kVertical, ancestor->height(), rect.top(), rect.bottom());
        scrollToShow(ancestor, kHorizontal, ancestor->width(), rect.left(), rect.right());
    }
}

bool SpatialNavigator::moveForKey(QQuickItem* from, int key, int modifiers)
{
    if (!TvRemoteKeys::isPlain(Qt::KeyboardModifiers(modifiers))) {
        return false;
    }
    const auto direction = directionForKey(key);
    return direction && moveFocus(from, *direction);
}
