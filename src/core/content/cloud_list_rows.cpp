#include "core/content/cloud_list_rows.h"

#include <QJsonArray>

QList<QJsonObject> cloudListRows(const QJsonValue& body)
{
    const QJsonValue list = body.isArray() ? body : body.toObject().value(QLatin1StringView("data"));
    QList<QJsonObject> rows;
    for (const QJsonValue element : list.toArray()) {
        if (element.isObject()) {
            rows.append(element.toObject());
        }
    }
    return rows;
}
