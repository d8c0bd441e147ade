#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Scrolls a list or grid view so that the delegate holding the focused item is wholly
// in view, readable from QML as `FocusReveal`: the arrow keys move the focus card by
// card, and the view follows.
class FocusReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Does nothing when `focused` is not inside `view`.
    Q_INVOKABLE static void reveal(QQuickItem* view, QQuickItem* focused);
    // The same for a plain Flickable: scrolls it vertically until `focused` is in view.
    Q_INVOKABLE static void revealInFlickable(QQuickItem* flickable, QQuickItem* focused);
};
