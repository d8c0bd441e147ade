#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Moves the keyboard focus by direction, as the arrow keys of a remote control do:
// to the nearest focusable control (an enabled, visible item that takes focus from
// the keyboard, `activeFocusOnTab`) in the arrow's direction, within the region of
// the control that has the focus (its nearest `TvFocusRegion` or open popup, else the
// whole window). Controls in the same row or column are preferred over ones off to the
// side. The control reached is scrolled into view. When nothing lies that way the
// focus stays and the caller learns it, so it can offer another way out.
//
// QML calls it from key handlers: `SpatialNavigator.moveForKey(item, event.key, event.modifiers)`.
class SpatialNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Direction { Up, Down, Left, Right };
    Q_ENUM(Direction)

    using QObject::QObject;

    // Returns whether the focus moved. When `from` is not a focusable control itself
    // (a page holding the focus), the first control in the direction is focused: the
    // top one for Down, the bottom one for Up, and so on.
    static bool moveFocus(QQuickItem* from, Direction direction);
    static std::optional<Direction> directionForKey(int key);
    // Scrolls every flickable around `item`, innermost first, just far enough to show
    // it whole, never beyond the content's ends.
    static void ensureVisible(QQuickItem* item);
    static bool isFocusCandidate(const QQuickItem* item);
    // The control of the region around `inside` whose middle lies nearest the middle of
    // `place` (scene coordinates), or null when the region holds none.
    static QQuickItem* controlNearest(QQuickItem* inside, const QRectF& place);

    // Moves for an arrow key pressed without modifiers; false for every other key.
    Q_INVOKABLE bool moveForKey(QQuickItem* from, int key, int modifiers);

private:
    // The control `moveFocus` would focus, or null.
    static QQuickItem* findTarget(QQuickItem* from, Direction direction);
};
