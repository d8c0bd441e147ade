#pragma once

#include "core/router/page_navigator.h"

#include <QStringList>

namespace tavrin::test {

// Page logic's navigation without a router: every request is recorded as a line
// ("go /home", "push /settings/playlists/new", "pop"), and the location follows `go`
// and `push`. `pushForResult` completes at once with `nextResult`.
class RecordingNavigator final : public PageNavigator {
public:
    QString current;
    QStringList requests;
    QVariant nextResult;

    QString location() const override { return current; }
    void go(const QString& location) override
    {
        requests.append(QStringLiteral("go ") + location);
        current = location;
    }
    void push(const QString& location) override
    {
        requests.append(QStringLiteral("push ") + location);
        current = location;
    }
    void replaceTop(const QString& location) override
    {
        requests.append(QStringLiteral("replaceTop ") + location);
        current = location;
    }
    QCoro::Task<QVariant> pushForResult(QString location) override
    {
        push(location);
        co_return nextResult;
    }
    void pop(const QVariant& result = {}) override
    {
        Q_UNUSED(result);
        requests.append(QStringLiteral("pop"));
    }
};

} // namespace tavrin::test
