#pragma once

#include "core/api/api_error.h"
#include "core/api/api_response.h"

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>
#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

class ApiCancelToken;
class QNetworkAccessManager;

// Sends one HTTP request and turns its outcome into an ApiResponse or an ApiError of
// the right kind. It keeps its own connect, send and receive timers, so a time-out is
// never mistaken for a cancellation.
class ApiTransport : public QObject {
    Q_OBJECT

public:
    struct Timeouts {
        std::chrono::milliseconds connect;
        std::chrono::milliseconds send;
        std::chrono::milliseconds receive;
    };

    struct Outgoing {
        QNetworkRequest request;
        QByteArray method;
        QByteArray body;
        Timeouts timeouts;
        std::shared_ptr<ApiCancelToken> cancelToken;
        ApiError::Origin origin;
        // Answers announced or arriving larger than this are abandoned.
        std::optional<qint64> maxBodyBytes{};
    };

    explicit ApiTransport(QNetworkAccessManager& network, QObject* parent = nullptr);

    // The answer when its status is 2xx and its body decodes; throws ApiError otherwise.
    QCoro::Task<ApiResponse> send(Outgoing outgoing);

    // Ends every request in flight as cancelled.
    void abortAll();

signals:
    void abortRequested();

private:
    QNetworkAccessManager& m_network;
};
