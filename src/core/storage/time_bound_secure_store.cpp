/*
 * Puts a time limit on each read, write and remove of another store. These calls go through
 * bounded(), which starts the inner call, sets a one-shot timer if no answer came at once, and
 * waits on a Race shared by both. Whichever settles the Race first decides the outcome: the
 * store's value or error, or a NoAnswer error. The inner call is not cancelled at the bound, so
 * the Race stays alive until that call ends too.
 */
#include "core/storage/time_bound_secure_store.h"

#include "core/storage/secure_storage_error.h"
#include "core/storage/storage_logging.h"

#include <QCoroFuture>
#include <QFuture>
#include <QTimer>

namespace {

// Whichever comes first, the store's answer or the end of the bound, settles the call.
// Shared by both, as the store's answer may come long after the caller gave up.
template <typename Value> struct Race {
    Race() { settled.start(); }

    bool isSettled() const { return settled.future().isFinished(); }
    void settle(std::optional<Value> value, std::exception_ptr failure)
    {
        // The loser of the race ends here and its value or error is dropped. Several timed-out
        // calls can share one lateAnswer, hence the check that it is not finished yet.
        if (isSettled()) {
            if (!failure && lateAnswer && !lateAnswer->future().isFinished()) {
                lateAnswer->finish();
            }
            return;
        }
        result = std::move(value);
        error = std::move(failure);
        // Finished last, so that whoever waits on the future finds result and error already in
        // place.
        settled.finish();
    }

    QPromise<void> settled;
    std::optional<Value> result;
    std::exception_ptr error;
    // Set once the caller gave up; a late answer finishes it.
    std::shared_ptr<QPromise<void>> lateAnswer;
};

// A call without a value (write, remove) races like a read of one.
struct Done { };

// Nobody awaits this coroutine, so it keeps the race alive itself and turns every exception into a
// settled race.
template <typename Value> QCoro::Task<> answerRace(QCoro::Task<Value> call, std::shared_ptr<Race<Value>> race)
{
    try {
        race->settle(co_await std::move(call), nullptr);
    } catch (...) {
        race->settle(std::nullopt, std::current_exception());
    }
}

QCoro::Task<Done> asDone(QCoro::Task<> call)
{
    co_await std::move(call);
    co_return Done{};
}

} // namespace

// m_owned is declared before m_inner, so it is already filled when the reference is bound to its
// object.
TimeBoundSecureStore::TimeBoundSecureStore(std::unique_ptr<SecureKeyValueStore> inner, std::chrono::milliseconds bound)
    : m_owned(std::move(inner))
    , m_inner(*m_owned)
    , m_bound(bound)
{ }

TimeBoundSecureStore::TimeBoundSecureStore(SecureKeyValueStore& inner, std::chrono::milliseconds bound)
    : m_inner(inner)
    , m_bound(bound)
{ }

template <typename Value> QCoro::Task<Value> TimeBoundSecureStore::bounded(QCoro::Task<Value> call, QString what)
{
    auto race = std::make_shared<Race<Value>>();
    const QFuture<void> settled = race->settled.future();
    // Not awaited, so the call runs on by itself. A store that answers without suspending has
    // settled the race by the next line, and no timer is needed.
    answerRace(std::move(call), race);
    if (!race->isSettled()) {
        if (!m_lateAnswer || m_lateAnswer->future().isFinished()) {
            m_lateAnswer = std::make_shared<QPromise<void>>();
            m_lateAnswer->start();
        }
        QTimer::singleShot(m_bound, [race, what, bound = m_bound, lateAnswer = m_lateAnswer] {
            if (race->isSettled()) {
                return;
            }
            qCWarning(lcStorage).noquote() << "Keychain" << what << "gave no answer within" << bound.count() << "ms";
            // Set before settling, as bounded() takes an empty lateAnswer to mean that the answer
            // came in time.
            race->lateAnswer = lateAnswer;
            race->settle(std::nullopt,
                std::make_exception_ptr(SecureStorageError(
                    SecureStorageError::Reason::NoAnswer, QStringLiteral("the keychain did not answer"))));
        });
    }
    co_await settled;
    if (!race->lateAnswer) {
        noteAnswered();
    }
    if (race->error) {
        std::rethrow_exception(race->error);
    }
    // Without an error the result is always filled, as settle() is given either a value or an
    // exception.
    co_return std::move(*race->result);
}

void TimeBoundSecureStore::noteAnswered()
{
    // Only an answer already awaited is forgotten: a caller may still wait for the first.
    if (m_lateAnswer && m_lateAnswer->future().isFinished()) {
        m_lateAnswer.reset();
    }
}

QCoro::Task<std::optional<QString>> TimeBoundSecureStore::read(QString key)
{
    return bounded(m_inner.read(key), QStringLiteral("read of ") + key);
}

QCoro::Task<> TimeBoundSecureStore::write(QString key, QString value)
{
    co_await bounded(asDone(m_inner.write(key, std::move(value))), QStringLiteral("write of ") + key);
}

QCoro::Task<> TimeBoundSecureStore::remove(QString key)
{
    co_await bounded(asDone(m_inner.remove(key)), QStringLiteral("delete of ") + key);
}

QCoro::Task<bool> TimeBoundSecureStore::untilAnswering()
{
    const std::shared_ptr<QPromise<void>> lateAnswer = m_lateAnswer;
    if (!lateAnswer) {
        co_return false;
    }
    co_await lateAnswer->future();
    co_return true;
}
