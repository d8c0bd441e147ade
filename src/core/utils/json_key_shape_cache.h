#pragma once

#include "core/utils/json_object_keys.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonObject>
#include <QList>
#include <array>

// The keys of JSON objects as text, remembered per shape. A catalogue page repeats
// a handful of record shapes thousands of times, and turning an object's keys into
// QStrings costs one allocation per key, while checking them against the keys of a
// recent object of the same shape costs none. The remembered objects stay alive
// until a newer shape takes their place, so only a few small records are kept.
class JsonKeyShapeCache {
public:
    JsonObjectKeys keysOf(const QJsonObject& object);

    // The cache of the calling thread, so that readers on several threads share nothing.
    static JsonKeyShapeCache& ofThisThread();

private:
    struct Shape {
        QList<QCborValue> keys; // share the object's storage: no copies of the texts
        JsonObjectKeys objectKeys;
    };

    // Whether the map, of the same size as `keys`, holds exactly these keys in this order.
    static bool hasKeys(const QCborMap& map, const QList<QCborValue>& keys);

    std::array<Shape, 16> m_shapes;
    qsizetype m_nextToReplace = 0;
};
