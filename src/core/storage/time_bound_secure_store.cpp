#include "core/storage/time_bound_secure_store.h"

#include "core/storage/secure_storage_error.h"
#include "core/storage/storage_logging.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QTimer>

namespace {

// Whichever comes first, the store's answer or the end of the bound, settles the read.
// Shared by both, as the store's answer may come long after the reader gave up.
struct ReadRace {
    ReadRace() { settled.start(); }

    void answer(std::optional<QString> value)
    {
        if (!isSettled()) {
            result = std::move(value);
            settled.finish();
        }
    }
    void fail(std::exception_ptr failure)
    {
        if (!isSettled()) {
            error = std::move(failure);
            settled.finish();
        }
    }
    bool isSettled() const { return settled.future().isFinished(); }

    QPromise<void> settled;
    std::optional<QString> result;
    std::exception_ptr error;
};

QCoro::Task<> answerRace(QCoro::Task<std::optional<QString>> read, std::shared_ptr<ReadRace> race)
{
    try {
        race->answer(co_await std::move(read));
    } catch (...) {
        race->fail(std::current_exception());
    }
}

} // namespace

TimeBoundSecureStore::TimeBoundSecureStore(
    std::unique_ptr<SecureKeyValueStore> inner, std::chrono::milliseconds readBound)
    : m_owned(std::move(inner))
    , m_inner(*m_owned)
    , m_readBound(readBound)
{ }

TimeBoundSecureStore::TimeBoundSecureStore(SecureKeyValueStore& inner, std::chrono::milliseconds readBound)
    : m_inner(inner)
    , m_readBound(readBound)
{ }

QCoro::Task<std::optional<QString>> TimeBoundSecureStore::read(QString key)
{
    auto race = std::make_shared<ReadRace>();
    const QFuture<void> settled = race->settled.future();
    answerRace(m_inner.read(key), race);
    if (!race->isSettled()) {
        QTimer::singleShot(m_readBound, [race, key, bound = m_readBound] {
            if (race->isSettled()) {
                return;
            }
            qCWarning(lcStorage).noquote()
                << "Keychain read of" << key << "gave no answer within" << bound.count() << "ms";
            race->fail(std::make_exception_ptr(SecureStorageError(
                SecureStorageError::Reason::Unavailable, QStringLiteral("the keychain did not answer"))));
        });
    }
    co_await settled;
    if (race->error) {
        std::rethrow_exception(race->error);
    }
    co_return std::move(race->result);
}

QCoro::Task<> TimeBoundSecureStore::write(QString key, QString value)
{
    return m_inner.write(std::move(key), std::move(value));
}

QCoro::Task<> TimeBoundSecureStore::remove(QString key)
{
    return m_inner.remove(std::move(key));
}
