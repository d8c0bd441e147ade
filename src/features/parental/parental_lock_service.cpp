/*
 * Reads the secure store anew for each question, so a changed flag or PIN counts from the next
 * call on.
 */
#include "features/parental/parental_lock_service.h"

#include "core/storage/secure_storage_service.h"

ParentalLockService::ParentalLockService(SecureStorageService& storage)
    : m_storage(storage)
{ }

QCoro::Task<bool> ParentalLockService::isEnabled()
{
    co_return co_await m_storage.getParentalLockEnabled();
}

QCoro::Task<> ParentalLockService::setEnabled(bool enabled)
{
    co_await m_storage.setParentalLockEnabled(enabled);
}

QCoro::Task<bool> ParentalLockService::hasPin()
{
    const auto pin = co_await m_storage.getParentalLockPin();
    co_return pin && !pin->isEmpty();
}

QCoro::Task<> ParentalLockService::setPin(QString pin)
{
    co_await m_storage.saveParentalLockPin(pin.trimmed());
}

QCoro::Task<> ParentalLockService::clearPin()
{
    // Two separate writes: if the deletion throws, the flag stays as it was.
    co_await m_storage.deleteParentalLockPin();
    co_await m_storage.setParentalLockEnabled(false);
}

QCoro::Task<bool> ParentalLockService::verifyPin(QString pin)
{
    const auto stored = co_await m_storage.getParentalLockPin();
    // Stored PINs were trimmed by setPin, so a typed " 1234 " matches "1234".
    co_return stored && !stored->isEmpty() && *stored == pin.trimmed();
}

QCoro::Task<bool> ParentalLockService::shouldBlock()
{
    const bool isKids = co_await m_storage.getProfileIsKids();
    // Outside a kids profile neither flag nor PIN is read, so a failure to read those cannot reach
    // the caller here.
    if (!isKids) {
        co_return false;
    }
    const bool enabled = co_await m_storage.getParentalLockEnabled();
    if (!enabled) {
        co_return false;
    }
    co_return co_await hasPin();
}
