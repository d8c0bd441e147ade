#pragma once

#include "core/state/await_guard.h"
#include "core/state/view_case.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The state behind `AsyncListScreen` and `AsyncDetailScreen`: one load per reload key.
// A page's controller begins a load for a new key, and only that load may show its
// outcome; an answer of a load begun for an earlier key arrives too late and is
// dropped. There is no retry: a page loads again only by beginning a new key.
class AsyncFrameLoad : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a page's controller")
    Q_PROPERTY(ViewCases::ViewCase viewCase READ viewCase NOTIFY changed)
    // "Error: " and the failure as the viewer reads it; empty unless the load failed.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(int reloadKey READ reloadKey NOTIFY changed)

public:
    using QObject::QObject;

    ViewCase viewCase() const { return m_viewCase; }
    QString errorText() const;
    int reloadKey() const { return m_reloadKey; }

    // Raises the key and shows the loading view; the ticket answers whether the load
    // it starts is still the current one.
    AwaitGuard::Ticket begin();
    // The load of `ticket` finished; an empty result shows the frame's empty view.
    void show(const AwaitGuard::Ticket& ticket, bool empty = false);
    // The load of `ticket` failed with `failure`, a repository's English text.
    void fail(const AwaitGuard::Ticket& ticket, const QString& failure);
    // No load of the current key may show anything any more (the page closes).
    void close() { m_guard.close(); }

signals:
    void changed();

private:
    AwaitGuard m_guard;
    ViewCase m_viewCase = ViewCase::Loading;
    std::optional<QString> m_failure;
    int m_reloadKey = 0;
};
