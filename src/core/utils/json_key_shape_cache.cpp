#include "core/utils/json_key_shape_cache.h"

JsonObjectKeys JsonKeyShapeCache::keysOf(const QJsonObject& object)
{
    // A QCborMap made from a QJsonObject shares its storage, and its keys are
    // values that point into it rather than new strings.
    const QCborMap map = QCborMap::fromJsonObject(object);
    const qsizetype size = map.size();
    for (const Shape& shape : m_shapes) {
        if (shape.keys.size() == size && hasKeys(map, shape.keys)) {
            return shape.objectKeys;
        }
    }
    Shape& replaced = m_shapes[m_nextToReplace];
    m_nextToReplace = (m_nextToReplace + 1) % qsizetype(m_shapes.size());
    replaced.keys = map.keys();
    replaced.objectKeys = JsonObjectKeys::of(object.keys());
    return replaced.objectKeys;
}

JsonKeyShapeCache& JsonKeyShapeCache::ofThisThread()
{
    thread_local JsonKeyShapeCache cache;
    return cache;
}

bool JsonKeyShapeCache::hasKeys(const QCborMap& map, const QList<QCborValue>& keys)
{
    qsizetype i = 0;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it, ++i) {
        if (it.key() != keys.at(i)) {
            return false;
        }
    }
    return true;
}
