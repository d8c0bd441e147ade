#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the keys of the on-screen numeric keypad do to its text, readable from QML as
// `KeypadRules`.
class KeypadRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `text` with `digit` added, unless it already holds `maxLength` characters.
    Q_INVOKABLE static QString append(const QString& text, const QString& digit, int maxLength);
    // `text` without its last character.
    Q_INVOKABLE static QString backspace(const QString& text);
    Q_INVOKABLE static bool canSubmit(bool enabled, const QString& text, bool hasSubmit);
};
