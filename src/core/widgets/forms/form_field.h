#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <initializer_list>
#include <optional>
#include <utility>

// One text field of a form as its page controller sees it: the text the viewer typed
// and the message shown under the field after the last check (empty when it passed).
// The view binds its field to `text` and shows `error`; the controller checks the
// text on submit, so typed texts survive every failure.
class FormField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page controller")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The field takes no character past this many; a longer text is cut to it.
    Q_PROPERTY(int maximumLength READ maximumLength CONSTANT)

public:
    // A text input's own limit.
    static constexpr int unlimited = 32767;

    explicit FormField(QObject* parent = nullptr)
        : FormField(unlimited, parent)
    { }
    FormField(int maximumLength, QObject* parent)
        : QObject(parent)
        , m_maximumLength(maximumLength)
    { }

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const QString& error() const { return m_error; }
    int maximumLength() const { return m_maximumLength; }

    // Shows `problem` under the field (none clears it); answers whether the text passed.
    bool check(const std::optional<QString>& problem);
    void clearError() { check(std::nullopt); }

    // A form's check on submit: every field shows its own problem (a failed field does
    // not hide the problems of the fields after it); answers whether all passed.
    using Check = std::pair<FormField*, std::optional<QString>>;
    static bool checkAll(std::initializer_list<Check> checks);

signals:
    void textChanged();
    void errorChanged();

private:
    int m_maximumLength;
    QString m_text;
    QString m_error;
};
