/*
 * Derives the size set and the top navigation answer from the window's size and the TV mode.
 * Changes of the window's width or height, its destruction, a new window and a TV mode change all
 * lead to update(), which is the one place that recomputes and signals.
 */
#include "core/layout/layout_metrics_provider.h"

#include "core/tv/tv_mode.h"
#include "core/tv/use_streaming_web_top_nav.h"

#include <QQuickWindow>

LayoutMetricsProvider::LayoutMetricsProvider(TvMode& tvMode, QObject* parent)
    : QObject(parent)
    , m_tvMode(&tvMode)
    , m_current(TavrinLayoutMetrics::of(0, 0, tvMode.isTv()))
    , m_useStreamingWebTopNav(::useStreamingWebTopNav(tvMode.isTv(), 0))
{
    connect(&tvMode, &TvMode::changed, this, &LayoutMetricsProvider::update);
}

LayoutMetricsProvider* LayoutMetricsProvider::create(QQmlEngine* qml, QJSEngine*)
{
    return new LayoutMetricsProvider(*TvMode::forEngine(*qml));
}

void LayoutMetricsProvider::setWindow(QQuickWindow* window)
{
    if (m_window == window) {
        return;
    }
    if (m_window) {
        // Without this, the previous window's resizes would go on triggering updates.
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        connect(m_window, &QWindow::widthChanged, this, &LayoutMetricsProvider::update);
        connect(m_window, &QWindow::heightChanged, this, &LayoutMetricsProvider::update);
        // QPointer is already null when destroyed is emitted, so update() falls back to a size of
        // 0 x 0.
        connect(m_window, &QObject::destroyed, this, &LayoutMetricsProvider::update);
    }
    emit windowChanged();
    update();
}

void LayoutMetricsProvider::update()
{
    const double width = m_window ? m_window->width() : 0;
    const double height = m_window ? m_window->height() : 0;
    const bool isTv = m_tvMode && m_tvMode->isTv();
    TavrinLayoutMetrics next = TavrinLayoutMetrics::of(width, height, isTv);
    const bool wide = ::useStreamingWebTopNav(isTv, width);
    // The navigation answer is not part of the size set, so it has to be compared separately.
    if (next == m_current && wide == m_useStreamingWebTopNav) {
        return;
    }
    m_current = std::move(next);
    m_useStreamingWebTopNav = wide;
    emit changed();
}
