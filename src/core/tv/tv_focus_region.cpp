/*
 * Adds no behaviour: SpatialNavigator recognises a region by its type.
 */
#include "core/tv/tv_focus_region.h"

TvFocusRegion::TvFocusRegion(QQuickItem* parent)
    : QQuickItem(parent)
{ }
