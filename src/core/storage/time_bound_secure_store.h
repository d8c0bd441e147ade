#pragma once

#include "core/storage/secure_key_value_store.h"

#include <QPromise>
#include <chrono>
#include <memory>

// A store whose calls give up after a bound. A keychain that waits on an unlock prompt
// nobody answers would otherwise hold every request (each reads its token first), the
// start-up and a sign-in for ever. Past the bound a call fails as a keychain that does
// not answer; the keychain's own answer, when it comes later, is dropped, so a write
// that gave up is reported as failed even if the keychain carries it out afterwards.
// Answers within the bound, values and errors alike, pass through unchanged.
class TimeBoundSecureStore final : public SecureKeyValueStore {
public:
    // Short enough to tell the viewer within a few seconds; the unlock prompt may stay
    // open, and the late answer is awaited through untilAnswering().
    static constexpr std::chrono::milliseconds defaultBound = std::chrono::seconds(5);

    explicit TimeBoundSecureStore(
        std::unique_ptr<SecureKeyValueStore> inner, std::chrono::milliseconds bound = defaultBound);
    // Over a store owned elsewhere, which must outlive this one.
    explicit TimeBoundSecureStore(SecureKeyValueStore& inner, std::chrono::milliseconds bound = defaultBound);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;
    QCoro::Task<bool> untilAnswering() override;

private:
    template <typename Value> QCoro::Task<Value> bounded(QCoro::Task<Value> call, QString what);
    // A call answered within its bound: the keychain is answering again.
    void noteAnswered();

    std::unique_ptr<SecureKeyValueStore> m_owned;
    SecureKeyValueStore& m_inner;
    std::chrono::milliseconds m_bound;
    // Since a call gave up: finished by the first late answer that was not an error.
    std::shared_ptr<QPromise<void>> m_lateAnswer;
};
