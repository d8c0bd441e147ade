/*
 * Clears flex mode, signalling only if it was on.
 */
#include "core/layout/foldable_posture_native.h"

void FoldablePostureNative::refresh()
{
    if (m_flexMode) {
        m_flexMode = false;
        emit flexModeChanged();
    }
}
