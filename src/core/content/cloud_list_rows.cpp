/*
 * Filters a list answer down to its objects, so that Row::fromJson is never handed anything else.
 */
#include "core/content/cloud_list_rows.h"

#include "core/api/cloud_answer.h"

QList<QJsonObject> cloudListRows(const ApiResponse& response)
{
    QList<QJsonObject> rows;
    for (const QJsonValue element : CloudAnswer::listRows(response)) {
        if (element.isObject()) {
            rows.append(element.toObject());
        }
    }
    return rows;
}
