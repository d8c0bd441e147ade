// Writes, reads and deletes a value through QtKeychain against the real secret
// service that scripts/test.sh starts. Without one this test fails: a keychain
// that silently does not work is exactly what it exists to catch.

#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <qt6keychain/keychain.h>

namespace {

const QString service = QStringLiteral("tavrin-keychain-integration-test");

// Starts the job and waits for its end, returning true only when it finished without an error.
// Otherwise the error text says whether it timed out or what the keychain reported.
template<typename Job>
bool runJob(Job& job, QString* error)
{
    // A QtKeychain job deletes itself after finishing by default. These jobs live on the stack and
    // are read afterwards, so that must be off before the start.
    job.setAutoDelete(false);
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    if (!finished.wait(15000)) {
        *error = QStringLiteral("the keychain job did not finish within 15 s");
        return false;
    }
    if (job.error() != QKeychain::NoError) {
        *error = QStringLiteral("keychain error %1: %2").arg(job.error()).arg(job.errorString());
        return false;
    }
    return true;
}

} // namespace

class KeychainIntegrationTest : public QObject {
    Q_OBJECT

private slots:
    void writesReadsAndDeletesThroughTheSecretService()
    {
        // A fresh key for each run, so an entry left by an earlier run cannot satisfy the read.
        const QString key = QStringLiteral("probe-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString value = QStringLiteral("value with ünïcödé and spaces");
        QString error;

        QKeychain::WritePasswordJob write(service);
        // With the insecure fallback a missing secret service could be hidden by plain-text
        // storage, and the test would pass without a keychain.
        write.setInsecureFallback(false);
        write.setKey(key);
        write.setTextData(value);
        QVERIFY2(runJob(write, &error), qPrintable("write failed (is a secret service running and unlocked?) " + error));

        QKeychain::ReadPasswordJob read(service);
        read.setInsecureFallback(false);
        read.setKey(key);
        QVERIFY2(runJob(read, &error), qPrintable("read failed: " + error));
        QCOMPARE(read.textData(), value);

        QKeychain::DeletePasswordJob remove(service);
        remove.setInsecureFallback(false);
        remove.setKey(key);
        QVERIFY2(runJob(remove, &error), qPrintable("delete failed: " + error));

        // Run without runJob, which returns false for any error: here EntryNotFound is the result
        // wanted, and it proves that the delete took effect.
        QKeychain::ReadPasswordJob readAgain(service);
        readAgain.setInsecureFallback(false);
        readAgain.setKey(key);
        readAgain.setAutoDelete(false);
        QSignalSpy finished(&readAgain, &QKeychain::Job::finished);
        readAgain.start();
        QVERIFY(finished.wait(15000));
        QCOMPARE(readAgain.error(), QKeychain::EntryNotFound);
    }
};

QTEST_GUILESS_MAIN(KeychainIntegrationTest)
#include "tst_keychain_integration.moc"
