#include "core/tv/tv_scroll_behavior.h"

#include "core/tv/tv_mode.h"

TvScrollBehavior::TvScrollBehavior(QObject* parent)
    : TvScrollBehavior(TvMode::instance(), parent)
{ }

TvScrollBehavior::TvScrollBehavior(TvMode& tvMode, QObject* parent)
    : QObject(parent)
    , m_tvMode(tvMode)
{
    connect(&m_tvMode, &TvMode::changed, this, &TvScrollBehavior::changed);
}

int TvScrollBehavior::boundsBehavior() const
{
    return m_tvMode.isTv() ? kStopAtBounds : kDragAndOvershootBounds;
}

bool TvScrollBehavior::keyNavigationEnabled() const
{
    return !m_tvMode.isTv();
}
