#pragma once

#include "core/layout/tavrin_layout_metrics.h"
#include "core/tv/tv_mode.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The layout context of one window, readable from QML as `TavrinLayoutMetrics`: the
// size set for the window's size and the TV layout, and whether the wide layout with
// the top navigation bar applies. The root window hands itself over through `window`.
// Listeners hear `changed` only when the set or the wide-layout answer really changes,
// so resizing a window within a tier re-evaluates no binding.
class LayoutMetricsProvider : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TavrinLayoutMetrics)
    QML_SINGLETON
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(TavrinLayoutMetrics current READ current NOTIFY changed)
    Q_PROPERTY(bool useStreamingWebTopNav READ useStreamingWebTopNav NOTIFY changed)

public:
    // Not default-constructible, so QML makes each engine's provider through `create`,
    // over that engine's TV layout.
    explicit LayoutMetricsProvider(TvMode& tvMode, QObject* parent = nullptr);

    static LayoutMetricsProvider* create(QQmlEngine* qml, QJSEngine* js);

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

    const TavrinLayoutMetrics& current() const { return m_current; }
    bool useStreamingWebTopNav() const { return m_useStreamingWebTopNav; }

signals:
    void windowChanged();
    void changed();

private:
    void update();

    // Weak: a test may end the graph that owns it before the engine that made the provider.
    QPointer<TvMode> m_tvMode;
    QPointer<QQuickWindow> m_window;
    TavrinLayoutMetrics m_current;
    bool m_useStreamingWebTopNav = false;
};
