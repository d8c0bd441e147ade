#pragma once

#include <QObject>

// What the device says about its fold: whether it is foldable and whether it is half
// open (flex mode). Desktops have no fold, so both stay false; a platform with a fold
// sensor would feed them here without changing the callers.
class FoldablePostureNative : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool flexMode READ flexMode NOTIFY flexModeChanged)
    Q_PROPERTY(bool isFoldable READ isFoldable CONSTANT)

public:
    using QObject::QObject;

    bool flexMode() const { return m_flexMode; }
    static constexpr bool isFoldable() { return false; }

    // Asks the device again; here there is nothing to ask.
    void refresh();
    // Starts following posture changes; here there are none.
    void ensureListening() { }

signals:
    void flexModeChanged();

private:
    bool m_flexMode = false;
};
