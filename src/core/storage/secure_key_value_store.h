#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// The one persistent store of the app: text values by key. The keychain adapter
// implements it for real use, an in-memory store for tests.
class SecureKeyValueStore {
public:
    virtual ~SecureKeyValueStore() = default;

    // Absent (never written or deleted) is distinct from the empty text.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Deleting an absent key is not an error.
    virtual QCoro::Task<> remove(QString key) = 0;
    // After a call that gave up because the store did not answer: completes with true
    // once the store answers again. False at once when no call is waiting, so a store
    // that fails outright is never waited for.
    virtual QCoro::Task<bool> untilAnswering() { co_return false; }
};
