#pragma once

#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FormField;
class ParentalLockService;

// The unlock dialog's logic: checks the typed PIN against the device's parental PIN.
// A right PIN closes the dialog with true; a wrong one shows the error and empties
// the field. There is no limit on attempts.
class ParentalPinDialogController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField* pin READ pin CONSTANT)
    // The stored PIN is being read: both actions are disabled meanwhile.
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    explicit ParentalPinDialogController(QObject* parent = nullptr);
    explicit ParentalPinDialogController(ParentalLockService& lock, QObject* parent = nullptr);

    FormField* pin() const { return m_pin; }
    bool checking() const { return m_checking; }

    Q_INVOKABLE void unlock();

signals:
    void checkingChanged();
    // The right PIN was entered: the dialog closes with true.
    void unlocked();

private:
    QCoro::Task<> verify(QString pin);
    void setChecking(bool checking);

    ParentalLockService& m_lock;
    FormField* m_pin;
    bool m_checking = false;
    AwaitGuard m_requests;
};
