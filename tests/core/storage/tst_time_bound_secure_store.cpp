// Keychain reads bounded in time: answers within the bound pass through unchanged, a
// read without an answer fails as unavailable storage, and a late answer harms nothing.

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
            inner.holdReads();
            QTimer::singleShot(0, [&inner] { inner.releaseReads(); });
        }
        TimeBoundSecureStore store(inner, 1h);

        QCOMPARE(outcomeOf(store), outcome);
        QCOMPARE(outcomeOf(inner), outcome);
    }

    void aReadWithoutAnswerFailsAsUnavailable()
    {
        MemorySecureStore inner;
        inner.set(key, QStringLiteral("token"));
        inner.holdReads();
        TimeBoundSecureStore store(inner, 20ms);

        try {
            await(store.read(key), 10s);
            QFAIL("a read without an answer succeeded");
        } catch (const SecureStorageError& error) {
            QVERIFY(error.isUnavailable());
            QCOMPARE(error.message(), QStringLiteral("Secure storage unavailable: the keychain did not answer"));
        }

        // The keychain answers at last: that answer goes nowhere, and the next read has it.
        inner.releaseReads();
        QTest::qWait(0);
        QCOMPARE(inner.calls(), QStringList{"read:access_token"});
        QCOMPARE(outcomeOf(store), QStringLiteral("value:token"));
    }

    void writesAreNotBounded()
    {
        MemorySecureStore inner;
        inner.holdReads();
        TimeBoundSecureStore store(inner, 1ms);
        await(store.write(key, QStringLiteral("new")));
        await(store.remove(QStringLiteral("other")));
        QCOMPARE(inner.value(key), std::optional<QString>(QStringLiteral("new")));
        QCOMPARE(inner.calls(), (QStringList{"write:access_token", "remove:other"}));
        inner.releaseReads();
    }

    void theBoundedStoreMayGoBeforeTheKeychainAnswers()
    {
        MemorySecureStore inner;
        inner.holdReads();
        {
            auto store = std::make_unique<TimeBoundSecureStore>(inner, 20ms);
            QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(store->read(key), 10s));
        }
        inner.releaseReads();
        QTest::qWait(0);
        QCOMPARE(inner.calls(), QStringList{"read:access_token"});
    }
};

QTEST_GUILESS_MAIN(TestTimeBoundSecureStore)
#include "tst_time_bound_secure_store.moc"
