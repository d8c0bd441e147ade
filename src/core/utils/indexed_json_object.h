#pragma once

#include "core/utils/json_key_shape_cache.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>

// A JSON object prepared for many look-ups. QJsonObject::value compares keys in
// UTF-8 on every step of its search, which makes the dozens of alternative keys
// of a catalogue record cost more than parsing the record; reading the keys once
// and comparing their signatures first makes each look-up a few instructions.
class IndexedJsonObject {
public:
    IndexedJsonObject() = default;
    explicit IndexedJsonObject(const QJsonObject& object)
        : m_object(object)
        , m_keys(JsonKeyShapeCache::ofThisThread().keysOf(object))
    { }

    // Undefined when the object has no such key, like QJsonObject::value.
    QJsonValue value(QLatin1StringView key) const
    {
        const quint32 wanted = JsonObjectKeys::signatureOf(key);
        if (!m_keys.mayHave(wanted)) {
            return QJsonValue(QJsonValue::Undefined);
        }
        const quint32* signatures = m_keys.signatures.constData();
        for (qsizetype i = 0; i < m_keys.signatures.size(); ++i) {
            if (signatures[i] == wanted && m_keys.texts.at(i) == key) {
                return (m_object.constBegin() + i).value();
            }
        }
        return QJsonValue(QJsonValue::Undefined);
    }

    const QJsonObject& object() const { return m_object; }

private:
    QJsonObject m_object;
    JsonObjectKeys m_keys;
};
