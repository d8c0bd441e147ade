#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Whether the focus highlight shows: after a key press it does (keyboard mode), after
// a mouse button or a touch it does not (pointer mode). Tracked once for the whole
// process from every input event; it starts in keyboard mode, as a remote control
// has no pointer. QML reads it as `FocusHighlightTracker.keyboardMode`.
class FocusHighlightTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool keyboardMode READ keyboardMode NOTIFY keyboardModeChanged)

public:
    static FocusHighlightTracker& instance();
    static FocusHighlightTracker* create(QQmlEngine*, QJSEngine*);

    bool keyboardMode() const { return m_keyboardMode; }

signals:
    void keyboardModeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusHighlightTracker();
    void setKeyboardMode(bool keyboard);

    bool m_keyboardMode = true;
};
