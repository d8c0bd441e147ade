#pragma once

#include "core/state/await_guard.h"
#include "core/storage/secure_key_value_store.h"

#include <QHash>
#include <QPromise>
#include <QStringList>
#include <memory>

namespace tavrin::test {

// The secure store held in memory. Tests can make every call fail, as a locked
// keychain does, and can look at the stored values directly.
class MemorySecureStore final : public SecureKeyValueStore {
public:
    MemorySecureStore() = default;
    ~MemorySecureStore() override;
    MemorySecureStore(const MemorySecureStore&) = delete;
    MemorySecureStore& operator=(const MemorySecureStore&) = delete;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // Direct access for arranging and asserting, without the asynchronous path.
    std::optional<QString> value(const QString& key) const;
    void set(const QString& key, const QString& value) { m_values.insert(key, value); }
    bool contains(const QString& key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }

    // When set, every call throws a SecureStorageError (unavailable) with this message
    // instead of touching the values, as a missing or locked keychain does.
    void failWith(std::optional<QString> message) { m_failure = std::move(message); }
    // While held, calls give no answer, as a keychain waiting on an unlock prompt that
    // nobody answers; releasing answers them all. A store that goes away releases its
    // waiting calls with an error.
    void holdAnswers();
    void releaseAnswers();
    // Keys in the order of every read, write and remove, e.g. "read:access_token".
    const QStringList& calls() const { return m_calls; }

private:
    void throwIfFailing() const;
    // Waits while answers are held; throws when the store went away meanwhile.
    QCoro::Task<> answerWhenReleased();

    QHash<QString, QString> m_values;
    std::optional<QString> m_failure;
    QStringList m_calls;
    // Held calls wait on this promise; they may resume after the store is gone.
    std::shared_ptr<QPromise<void>> m_answerGate;
    AwaitGuard m_guard;
};

} // namespace tavrin::test
