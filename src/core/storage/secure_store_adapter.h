#pragma once

#include "core/storage/secure_key_value_store.h"

#include <memory>

// The secure store over the operating system's keychain (Secret Service on Linux,
// Keychain on macOS) through QtKeychain. Every adapter with the same service name
// addresses the same items, so two adapters see each other's writes at once.
//
// Failures throw SecureStorageError; QtKeychain's plaintext fallback is never used,
// so a missing or locked secret service is an error the caller sees.
class SecureStoreAdapter final : public SecureKeyValueStore {
public:
    // The service name under which the app's items live.
    static QString defaultServiceName();

    // The app's own items, with reads bounded in time (TimeBoundSecureStore).
    static std::unique_ptr<SecureKeyValueStore> createPlatformStorage();

    explicit SecureStoreAdapter(QString serviceName = defaultServiceName());

    QString serviceName() const { return m_serviceName; }

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_serviceName;
};
