#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

// An answer of the cloud as the REST client hands it over.
struct ApiResponse {
    int statusCode = 0;
    // Empty over HTTP/2, which has no reason phrases.
    QString reasonPhrase;
    // The decoded body: a JSON answer as its value (null when the body is empty), any
    // other answer as its text.
    QJsonValue data;
    // The body as received, for callers that want bytes.
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    QJsonObject object() const { return data.toObject(); }
    QJsonArray array() const { return data.toArray(); }
    // The first header of that name, ignoring case; empty when absent.
    QByteArray header(const QByteArray& name) const;

    bool operator==(const ApiResponse&) const = default;
};
