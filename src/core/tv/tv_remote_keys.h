#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the keys of a remote control mean in the TV layout.
class TvRemoteKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Select, Enter, Space and keypad Enter, pressed without other modifiers.
    static bool isActivationKey(int key, Qt::KeyboardModifiers modifiers);
    // Escape, and the Back key of remotes and browser keyboards.
    static bool isBackKey(int key);
    // No modifier held; the keypad flag that some systems put on arrow keys does not count.
    static bool isPlain(Qt::KeyboardModifiers modifiers) { return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier; }

    Q_INVOKABLE bool isActivation(int key, int modifiers) const
    {
        return isActivationKey(key, Qt::KeyboardModifiers(modifiers));
    }
    Q_INVOKABLE bool isBack(int key) const { return isBackKey(key); }
};
