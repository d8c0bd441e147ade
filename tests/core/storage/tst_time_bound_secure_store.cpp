// Keychain calls bounded in time: answers within the bound pass through unchanged, a
// call without an answer fails as a keychain that does not answer, a late answer harms
// nothing, and whoever waits for the keychain to answer again learns when it does.

#include "core/storage/secure_storage_error.h"
#include "core/storage/time_bound_secure_store.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QTest>
#include <QTimer>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

const QString key = QStringLiteral("access_token");

// The outcome of a read as text, so rows can compare values, absence and errors alike.
QString outcomeOf(SecureKeyValueStore& store)
{
    try {
        const std::optional<QString> value = await(store.read(key));
        return value ? QStringLiteral("value:") + *value : QStringLiteral("absent");
    } catch (const SecureStorageError& error) {
        return QStringLiteral("error:") + error.message();
    }
}

QCoro::Task<> noteWhenAnswering(SecureKeyValueStore& store, bool& answered)
{
    answered = co_await store.untilAnswering();
}

} // namespace

class TestTimeBoundSecureStore : public QObject {
    Q_OBJECT

private slots:
    void answersWithinTheBoundPassThrough_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<std::optional<QString>>("failure");
        QTest::addColumn<bool>("answerLater");
        QTest::addColumn<QString>("outcome");
        const std::optional<QString> none;
        const QString token = QStringLiteral("token-") + QString::number(7);
        QTest::newRow("value") << std::optional(token) << none << false << "value:token-7";
        QTest::newRow("empty text") << std::optional(QString()) << none << false << "value:";
        QTest::newRow("absent") << none << none << false << "absent";
        QTest::newRow("refused") << none << std::optional<QString>(QStringLiteral("locked")) << false
                                 << "error:Secure storage unavailable: locked";
        QTest::newRow("value, answered on a later turn") << std::optional(token) << none << true << "value:token-7";
        QTest::newRow("absent, answered on a later turn") << none << none << true << "absent";
    }

    void answersWithinTheBoundPassThrough()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(std::optional<QString>, failure);
        QFETCH(bool, answerLater);
        QFETCH(QString, outcome);
        MemorySecureStore inner;
        if (stored) {
            inner.set(key, *stored);
        }
        inner.failWith(failure);
        if (answerLater) {
            inner.holdAnswers();
            QTimer::singleShot(0, [&inner] { inner.releaseAnswers(); });
        }
        TimeBoundSecureStore store(inner, 1h);

        QCOMPARE(outcomeOf(store), outcome);
        QCOMPARE(outcomeOf(inner), outcome);
    }

    void aReadWithoutAnswerFailsAsUnavailable()
    {
        MemorySecureStore inner;
        inner.set(key, QStringLiteral("token"));
        inner.holdAnswers();
        TimeBoundSecureStore store(inner, 20ms);

        try {
            await(store.read(key), 10s);
            QFAIL("a read without an answer succeeded");
        } catch (const SecureStorageError& error) {
            QVERIFY(error.isUnavailable());
            QCOMPARE(error.reason(), SecureStorageError::Reason::NoAnswer);
            QCOMPARE(error.message(), QStringLiteral("Secure storage unavailable: the keychain did not answer"));
        }

        // The keychain answers at last: that answer goes nowhere, and the next read has it.
        inner.releaseAnswers();
        QTest::qWait(0);
        QCOMPARE(inner.calls(), QStringList{"read:access_token"});
        QCOMPARE(outcomeOf(store), QStringLiteral("value:token"));
    }

    // A write that gave up is a failure, never taken as done, whatever the keychain
    // does with it later.
    void writesAndRemovalsWithoutAnswerFail()
    {
        MemorySecureStore inner;
        inner.set(QStringLiteral("other"), QStringLiteral("kept"));
        inner.holdAnswers();
        TimeBoundSecureStore store(inner, 20ms);

        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store.write(key, QStringLiteral("new")), 10s));
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store.remove(QStringLiteral("other")), 10s));
        QVERIFY(!inner.value(key));
        QCOMPARE(inner.value(QStringLiteral("other")), std::optional<QString>(QStringLiteral("kept")));
        inner.releaseAnswers();
    }

    void writesWithinTheBoundPassThrough()
    {
        MemorySecureStore inner;
        TimeBoundSecureStore store(inner, 1h);
        await(store.write(key, QStringLiteral("new")));
        await(store.remove(QStringLiteral("other")));
        QCOMPARE(inner.value(key), std::optional<QString>(QStringLiteral("new")));
        QCOMPARE(inner.calls(), (QStringList{"write:access_token", "remove:other"}));

        inner.failWith(QStringLiteral("locked"));
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store.write(key, QStringLiteral("newer"))));
    }

    void untilAnsweringWaitsForTheLateAnswer()
    {
        MemorySecureStore inner;
        TimeBoundSecureStore store(inner, 20ms);
        // Nothing gave up: nothing to wait for.
        QCOMPARE(await(store.untilAnswering()), false);

        inner.holdAnswers();
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store.read(key), 10s));
        bool answered = false;
        const QCoro::Task<> waiting = noteWhenAnswering(store, answered);
        QTest::qWait(30);
        QVERIFY(!answered);
        inner.releaseAnswers();
        QTRY_VERIFY(answered);
    }

    // A keychain that fails outright (no secret service) is never waited for, also
    // after an earlier call did wait and was answered.
    void aFailingStoreIsNotWaitedFor()
    {
        MemorySecureStore inner;
        TimeBoundSecureStore store(inner, 20ms);
        inner.holdAnswers();
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store.read(key), 10s));
        inner.releaseAnswers();
        QVERIFY(await(store.untilAnswering(), 10s));

        inner.failWith(QStringLiteral("no secret service"));
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store.read(key)));
        QCOMPARE(await(store.untilAnswering()), false);
    }

    void theBoundedStoreMayGoBeforeTheKeychainAnswers()
    {
        MemorySecureStore inner;
        inner.holdAnswers();
        {
            auto store = std::make_unique<TimeBoundSecureStore>(inner, 20ms);
            QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store->read(key), 10s));
        }
        inner.releaseAnswers();
        QTest::qWait(0);
        QCOMPARE(inner.calls(), QStringList{"read:access_token"});
    }
};

QTEST_GUILESS_MAIN(TestTimeBoundSecureStore)
#include "tst_time_bound_secure_store.moc"
