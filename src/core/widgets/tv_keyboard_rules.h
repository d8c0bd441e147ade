#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the TV layout's on-screen keyboard holds and what its keys do, readable from
// QML as `TvKeyboardRules`. The letter rows follow the keyboards people know (QWERTY,
// and the Arabic layout with its hamza and alef forms), so a viewer finds each letter
// where a hardware keyboard has it; digits and the characters of addresses and names
// are shared by both sets.
class TvKeyboardRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList symbols READ symbols CONSTANT)

public:
    enum class LetterSet { Latin, Arabic };
    Q_ENUM(LetterSet)

    using QObject::QObject;

    // What e-mail addresses, server addresses and names need besides letters and digits.
    static QStringList symbols();
    // The rows of keys that each type one character, top to bottom: the set's letters,
    // then the digits. Each row is a list of one-character strings.
    Q_INVOKABLE static QVariantList characterRows(LetterSet set);
    // The set shown when the keyboard opens: the app's own script first.
    Q_INVOKABLE static LetterSet firstSet(bool arabicApp);
    Q_INVOKABLE static LetterSet otherSet(LetterSet set);
    // Enter and Select on a text field open the keyboard; Space types into the field.
    Q_INVOKABLE static bool opensKeyboard(int key, int modifiers);
    // Where the last character of `text` begins, so backspace never splits a
    // character made of several code units.
    Q_INVOKABLE static int lastCharacterStart(const QString& text);
};
