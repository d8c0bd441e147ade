#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Whether the focus highlight shows: after a key press it does (keyboard mode), after
// a mouse button or a touch it does not (pointer mode). Tracked from every input event
// of the application; it starts in keyboard mode, as a remote control has no pointer.
// The service graph owns the app's one; QML reads it as
// `FocusHighlightTracker.keyboardMode`.
class FocusHighlightTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool keyboardMode READ keyboardMode NOTIFY keyboardModeChanged)

public:
    // Not default-constructible, so QML takes the graph's instance from `create`.
    explicit FocusHighlightTracker(QObject* parent);

    // QML reaches the service graph's instance; an engine without a graph (a view
    // under test) gets one of its own.
    static FocusHighlightTracker* create(QQmlEngine* qml, QJSEngine* js);

    bool keyboardMode() const { return m_keyboardMode; }

signals:
    void keyboardModeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setKeyboardMode(bool keyboard);

    bool m_keyboardMode = true;
};
