/*
 * Reads, writes and deletes text entries in the system keychain, one QtKeychain job for each call.
 * Every operation takes the same path: makeJob() sets up the job, run() starts it and waits for
 * its end, and then the job's error decides between a result and fail(), which logs and throws.
 * The adapter holds nothing but the service name, so calls share no other state here.
 */
#include "core/storage/secure_store_adapter.h"

#include "core/storage/secure_storage_error.h"
#include "core/storage/storage_logging.h"
#include "core/storage/time_bound_secure_store.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <qt6keychain/keychain.h>

namespace {

// The coroutine may resume while the job is still emitting its finished signal, so the job is
// deleted later by the event loop and not on the spot.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <typename JobType> using JobPtr = std::unique_ptr<JobType, DeleteLater>;

template <typename JobType> JobPtr<JobType> makeJob(const QString& service, const QString& key)
{
    JobPtr<JobType> job(new JobType(service));
    // A job deletes itself after finishing by default; here JobPtr owns it, and its error and text
    // are read after the end.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and completes when it has finished. The completion goes through a
// future so a job that finishes inside start() (no D-Bus at all) is not missed.
QCoro::Task<> run(QKeychain::Job& job)
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> done = promise->future();
    promise->start();
    // The lambda shares ownership of the promise, and using the job as context ends the connection
    // with the job.
    QObject::connect(&job, &QKeychain::Job::finished, &job, [promise] { promise->finish(); });
    job.start();
    co_await done;
}

// EntryNotFound has no case here because read and remove handle it before they call fail().
SecureStorageError::Reason reasonFor(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecureStorageError::Reason::AccessDenied;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    // What QtKeychain reports when the secret service cannot be reached or its
    // collection is locked.
    case QKeychain::OtherError:
        return SecureStorageError::Reason::Unavailable;
    default:
        return SecureStorageError::Reason::Failed;
    }
}

[[noreturn]] void fail(const QKeychain::Job& job, const char* operation, const QString& key)
{
    const SecureStorageError error(reasonFor(job.error()), job.errorString());
    qCWarning(lcStorage).noquote() << "Keychain" << operation << "of" << key << "failed:" << error.message();
    throw error;
}

} // namespace

QString SecureStoreAdapter::defaultServiceName()
{
    // Stored items are looked up under this name, so a changed name would no longer find the
    // existing ones.
    return QStringLiteral("tavrin");
}

std::unique_ptr<SecureKeyValueStore> SecureStoreAdapter::createPlatformStorage()
{
    return std::make_unique<TimeBoundSecureStore>(std::make_unique<SecureStoreAdapter>());
}

SecureStoreAdapter::SecureStoreAdapter(QString serviceName)
    : m_serviceName(std::move(serviceName))
{ }

QCoro::Task<std::optional<QString>> SecureStoreAdapter::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_serviceName, key);
    co_await run(*job);
    // A missing entry is a normal result, distinct from an entry that holds empty text.
    if (job->error() == QKeychain::EntryNotFound) {
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError) {
        fail(*job, "read", key);
    }
    co_return job->textData();
}

QCoro::Task<> SecureStoreAdapter::write(QString key, QString value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(m_serviceName, key);
    job->setTextData(value);
    co_await run(*job);
    if (job->error() != QKeychain::NoError) {
        fail(*job, "write", key);
    }
}

QCoro::Task<> SecureStoreAdapter::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_serviceName, key);
    co_await run(*job);
    // Deleting a key that is not there counts as success, so a removal can be repeated.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        fail(*job, "delete", key);
    }
}
