#pragma once

#include "core/api/api_response.h"

#include <QJsonObject>
#include <QList>

// The object rows of a list answer of the cloud (see CloudAnswer::listRows), in answer
// order; elements that are not objects are skipped.
QList<QJsonObject> cloudListRows(const ApiResponse& response);

// The rows decoded with Row::fromJson, in answer order.
template <typename Row> QList<Row> decodeCloudList(const ApiResponse& response)
{
    QList<Row> rows;
    for (const QJsonObject& object : cloudListRows(response)) {
        rows.append(Row::fromJson(object));
    }
    return rows;
}
