/*
 * Classifies key presses without keeping any state; the activation test depends on the held
 * modifiers, while the back test looks at the key alone.
 */
#include "core/tv/tv_remote_keys.h"

bool TvRemoteKeys::isActivationKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isPlain(modifiers)) {
        return false;
    }
    switch (key) {
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

bool TvRemoteKeys::isBackKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}
