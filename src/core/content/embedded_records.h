#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>

// The records embedded in a list: the object elements of a JSON array decoded in
// array order (other elements skipped); any value that is not an array gives none.
template <typename Record> QList<Record> decodeEmbeddedRecords(const QJsonValue& value)
{
    QList<Record> records;
    if (!value.isArray()) {
        return records;
    }
    const QJsonArray array = value.toArray();
    records.reserve(array.size());
    for (const QJsonValue element : array) {
        if (element.isObject()) {
            records.append(Record::fromJson(element.toObject()));
        }
    }
    return records;
}
