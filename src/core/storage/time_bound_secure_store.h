#pragma once

#include "core/storage/secure_key_value_store.h"

#include <chrono>
#include <memory>

// A store whose reads give up after a bound. A keychain that waits on an unlock prompt
// nobody answers would otherwise hold every request (each reads its token first) and
// the start-up for ever. Past the bound a read fails as unavailable storage; the
// keychain's own answer, when it comes later, is dropped. Answers within the bound,
// values and errors alike, pass through unchanged. Writes and removals are forwarded
// as they are: giving up on one would leave unknown whether it happened.
class TimeBoundSecureStore final : public SecureKeyValueStore {
public:
    // Long enough to type a password into the keychain's unlock prompt.
    static constexpr std::chrono::milliseconds defaultReadBound = std::chrono::seconds(20);

    explicit TimeBoundSecureStore(
        std::unique_ptr<SecureKeyValueStore> inner, std::chrono::milliseconds readBound = defaultReadBound);
    // Over a store owned elsewhere, which must outlive this one.
    explicit TimeBoundSecureStore(SecureKeyValueStore& inner, std::chrono::milliseconds readBound = defaultReadBound);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    std::unique_ptr<SecureKeyValueStore> m_owned;
    SecureKeyValueStore& m_inner;
    std::chrono::milliseconds m_readBound;
};
