#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// The rows of a list answer of the cloud: the body itself when it is an array, else
// the `data` member of an object body; anything else is an empty list. Elements that
// are not objects are skipped.
QList<QJsonObject> cloudListRows(const QJsonValue& body);

// The rows decoded with Row::fromJson, in answer order.
template <typename Row> QList<Row> decodeCloudList(const QJsonValue& body)
{
    QList<Row> rows;
    for (const QJsonObject& object : cloudListRows(body)) {
        rows.append(Row::fromJson(object));
    }
    return rows;
}
