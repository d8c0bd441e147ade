#include "core/layout/foldable_posture_native.h"

FoldablePostureNative& FoldablePostureNative::instance()
{
    static FoldablePostureNative native;
    return native;
}

void FoldablePostureNative::refresh()
{
    if (m_flexMode) {
        m_flexMode = false;
        emit flexModeChanged();
    }
}
