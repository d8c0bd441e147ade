#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FormField;

// The set-PIN dialog's logic: a new PIN of exactly four digits, typed twice.
class SetParentalPinDialogController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The error line shows under the confirmation field.
    Q_PROPERTY(FormField* newPin READ newPin CONSTANT)
    Q_PROPERTY(FormField* confirmation READ confirmation CONSTANT)

public:
    explicit SetParentalPinDialogController(QObject* parent = nullptr);

    FormField* newPin() const { return m_newPin; }
    FormField* confirmation() const { return m_confirmation; }

    Q_INVOKABLE void save();

signals:
    // The dialog closes with this PIN (trimmed).
    void saved(const QString& pin);

private:
    FormField* m_newPin;
    FormField* m_confirmation;
};
