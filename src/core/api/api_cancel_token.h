#pragma once

#include <QObject>

// Lets the caller of a request give it up. Cancelling fails the request (and any retry
// it is waiting for) with ApiError::Kind::Cancelled, which is never retried.
class ApiCancelToken : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool isCancelled() const { return m_cancelled; }
    void cancel();

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};
