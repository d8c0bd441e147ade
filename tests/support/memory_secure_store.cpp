/*
 * Serves the store's calls from a hash along one path: a call logs itself, waits at the gate while
 * answers are held, throws if a failure is set, and only then touches the values. The gate is a
 * shared promise that holdAnswers makes and releaseAnswers finishes. A ticket from the guard tells
 * a resumed call whether the store still exists.
 */
#include "support/memory_secure_store.h"

#include "core/storage/secure_storage_error.h"

#include <QCoroFuture>

namespace tavrin::test {

void MemorySecureStore::throwIfFailing() const
{
    if (m_failure) {
        throw SecureStorageError(SecureStorageError::Reason::Unavailable, *m_failure);
    }
}

MemorySecureStore::~MemorySecureStore()
{
    // Closing the guard first makes the calls that the release wakes find their tickets dead, so
    // they throw instead of reading members of a destroyed store.
    m_guard.close();
    releaseAnswers();
}

void MemorySecureStore::holdAnswers()
{
    if (!m_answerGate) {
        m_answerGate = std::make_shared<QPromise<void>>();
        m_answerGate->start();
    }
}

void MemorySecureStore::releaseAnswers()
{
    if (const std::shared_ptr<QPromise<void>> gate = std::exchange(m_answerGate, nullptr)) {
        gate->finish();
    }
}

QCoro::Task<> MemorySecureStore::answerWhenReleased()
{
    if (const std::shared_ptr<QPromise<void>> gate = m_answerGate) {
        const auto ticket = m_guard.ticket();
        co_await gate->future();
        if (!ticket.live()) {
            throw SecureStorageError(SecureStorageError::Reason::Failed, QStringLiteral("the store went away"));
        }
    }
}

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key)
{
    m_calls.append(QStringLiteral("read:") + key);
    co_await answerWhenReleased();
    // Checked after the wait, so a failure set while answers are held also reaches the calls
    // already waiting.
    throwIfFailing();
    co_return value(key);
}

QCoro::Task<> MemorySecureStore::write(QString key, QString value)
{
    m_calls.append(QStringLiteral("write:") + key);
    co_await answerWhenReleased();
    throwIfFailing();
    m_values.insert(key, value);
}

QCoro::Task<> MemorySecureStore::remove(QString key)
{
    m_calls.append(QStringLiteral("remove:") + key);
    co_await answerWhenReleased();
    throwIfFailing();
    m_values.remove(key);
}

std::optional<QString> MemorySecureStore::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

} // namespace tavrin::test
