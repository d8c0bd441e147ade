#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class ApiCancelToken;

// Query parameters in order; the client percent-encodes names and values.
using ApiQuery = QList<QPair<QString, QString>>;

struct ApiRequestOptions {
    // Each unset time-out is the client's default (30 s). The connect time-out runs until
    // the request is on its way, the send time-out while its body is being sent, the
    // receive time-out while waiting for the answer and between its pieces.
    std::optional<std::chrono::milliseconds> connectTimeout{};
    std::optional<std::chrono::milliseconds> sendTimeout{};
    std::optional<std::chrono::milliseconds> receiveTimeout{};
    // Added to the client's own headers (or replacing one of the same name).
    QList<QPair<QByteArray, QByteArray>> headers{};
    std::shared_ptr<ApiCancelToken> cancelToken{};
    // A larger answer is abandoned and fails as a bad response (never retried).
    std::optional<qint64> maxBodyBytes{};
};

struct ApiRequest {
    QByteArray method = "GET";
    // Relative to the API base, with or without a leading slash ("/profiles",
    // "app/release"), or an absolute http(s) address used as it is. Identifiers placed in
    // the path are encoded by the caller with encodePathSegment().
    QString path{};
    ApiQuery query{};
    // Sent as JSON; undefined means no body.
    QJsonValue body = QJsonValue(QJsonValue::Undefined);
    ApiRequestOptions options{};
};
