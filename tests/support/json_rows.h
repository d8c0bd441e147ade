#pragma once

// Test tables write JSON values as text; this turns one into a value, scalars included.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

namespace tavrin::test {

inline QJsonValue jsonValue(const QByteArray& text)
{
    if (text == "undefined") {
        return QJsonValue(QJsonValue::Undefined);
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + text + "]", &error);
    if (error.error != QJsonParseError::NoError) {
        qFatal("bad JSON in a test row: %s", text.constData());
    }
    return document.array().at(0);
}

inline QJsonObject jsonObject(const QByteArray& text)
{
    return jsonValue(text).toObject();
}

} // namespace tavrin::test
