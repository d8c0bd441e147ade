#pragma once

#include <QCoroTask>
#include <QString>

class SecureStorageService;

// The device-local parental lock: while it is on and a PIN is set, leaving a kids
// profile asks for that PIN. Flag and PIN live in the keychain store only (they
// survive sign-out and belong to no account); the service keeps nothing itself.
// Store failures reach the caller unchanged.
class ParentalLockService {
public:
    explicit ParentalLockService(SecureStorageService& storage);

    QCoro::Task<bool> isEnabled();
    QCoro::Task<> setEnabled(bool enabled);
    // A non-empty PIN is stored.
    QCoro::Task<bool> hasPin();
    // Stores the PIN trimmed; the flag stays as it is.
    QCoro::Task<> setPin(QString pin);
    // Deletes the PIN, then turns the lock off.
    QCoro::Task<> clearPin();
    // The given text, trimmed, is the stored PIN. An empty stored PIN counts as none.
    QCoro::Task<bool> verifyPin(QString pin);
    // The chosen profile is a kids profile, the lock is on and a PIN is stored; read in
    // that order, stopping at the first that fails.
    QCoro::Task<bool> shouldBlock();

private:
    SecureStorageService& m_storage;
};
