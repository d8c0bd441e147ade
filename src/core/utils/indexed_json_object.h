#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QStringList>

// A JSON object prepared for many look-ups. QJsonObject::value compares keys in
// UTF-8 on every step of its search, which makes the dozens of alternative keys
// of a catalogue record cost more than parsing the record; reading the keys once
// and comparing length and first letter first makes each look-up a few instructions.
class IndexedJsonObject {
public:
    IndexedJsonObject() = default;
    explicit IndexedJsonObject(const QJsonObject& object)
        : m_object(object)
        , m_keys(object.keys())
    { }

    // Undefined when the object has no such key, like QJsonObject::value.
    QJsonValue value(QLatin1StringView key) const
    {
        if (key.isEmpty()) {
            return m_object.value(key);
        }
        const QChar first = key.front();
        for (qsizetype i = 0; i < m_keys.size(); ++i) {
            const QString& candidate = m_keys.at(i);
            if (candidate.size() == key.size() && candidate.front() == first && candidate == key) {
                return (m_object.constBegin() + i).value();
            }
        }
        return QJsonValue(QJsonValue::Undefined);
    }

    const QJsonObject& object() const { return m_object; }

private:
    QJsonObject m_object;
    QStringList m_keys; // in the object's own order, so position i is entry i
};
