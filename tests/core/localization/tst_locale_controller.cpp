// The stored language choice: loading it, picking one, and a pick that beats a slow read.

#include "core/localization/locale_controller.h"
#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_storage_service.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QCoroFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

using tavrin::test::await;
using tavrin::test::MemorySecureStore;

namespace {

// The key is spelled out here, so renaming it in the controller fails these tests. Choices saved
// under the old name would no longer be found after such a rename.
const QString localeKey = QStringLiteral("locale_code");

// A store whose reads wait until the test lets them go, as a slow keychain does.
class HeldReadStore final : public SecureKeyValueStore {
public:
    // The values are held by reference, so the given store must outlive this one. Starting the
    // promise makes its future count as running until release() finishes it.
    explicit HeldReadStore(MemorySecureStore& values)
        : m_values(values)
    {
        m_gate.start();
    }

    // The key is taken by value because the coroutine is suspended while the caller goes on; a
    // reference could be dangling by the time it resumes.
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // The value is the one stored when the read began.
        std::optional<QString> value = co_await m_values.read(key);
        // Waiting after the inner read, not before it, is what makes the result out of date: a
        // write made in the meantime does not change the value already fetched.
        co_await m_gate.future();
        co_return value;
    }
    // Writes and removals do not pass the gate, so a pick can be stored while a read is still
    // held.
    QCoro::Task<> write(QString key, QString value) override { return m_values.write(key, value); }
    QCoro::Task<> remove(QString key) override { return m_values.remove(key); }

    // Opens the gate for good: waiting reads go on, and later ones find the future finished and do
    // not wait.
    void release() { m_gate.finish(); }

private:
    MemorySecureStore& m_values;
    QPromise<void> m_gate;
};

} // namespace

class LocaleControllerTest : public QObject {
    Q_OBJECT

private slots:
    // The code must be exactly "en" or "ar". Anything else counts as no choice, even "ar_SA",
    // although its language is supported.
    void loadTakesOnlyAStoredEnglishOrArabic_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("nothing stored") << QString() << "" << false;
        QTest::newRow("Arabic") << "ar"
                                << "ar" << true;
        QTest::newRow("English") << "en"
                                 << "en" << false;
        QTest::newRow("another language") << "fr"
                                          << "" << false;
        QTest::newRow("empty text") << ""
                                    << "" << false;
        QTest::newRow("with a country") << "ar_SA"
                                        << "" << false;
    }

    void loadTakesOnlyAStoredEnglishOrArabic()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QFETCH(bool, rightToLeft);
        MemorySecureStore store;
        // Null and empty are kept apart: a null text leaves the key absent, while "" is really
        // stored and must be refused by the controller.
        if (!stored.isNull()) {
            store.set(localeKey, stored);
        }
        SecureStorageService storage(store);
        LocaleController controller(storage);
        QSignalSpy changes(&controller, &LocaleController::localeChanged);

        await(controller.load());

        QCOMPARE(controller.languageCode().value_or(QString()), expected);
        QCOMPARE(controller.locale().has_value(), !expected.isEmpty());
        QCOMPARE(controller.rightToLeft(), rightToLeft);
        // Loading announces a change only when it accepted a value.
        QCOMPARE(changes.size(), expected.isEmpty() ? 0 : 1);
    }

    void aFailingReadLeavesTheLocaleAbsent()
    {
        MemorySecureStore store;
        // A valid choice is stored, so the locale staying absent can only come from the failing
        // read.
        store.set(localeKey, QStringLiteral("ar"));
        store.failWith(QStringLiteral("keychain locked"));
        SecureStorageService storage(store);
        LocaleController controller(storage);
        QSignalSpy changes(&controller, &LocaleController::localeChanged);

        // The storage error reaches the caller of load() instead of being swallowed, so a caller
        // has to handle it.
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(controller.load()));
        QVERIFY(!controller.languageCode());
        QCOMPARE(changes.size(), 0);
    }

    // The country is dropped before storing: Arabic for Saudi Arabia is kept as "ar", the exact
    // form that load() accepts again.
    void setLocaleStoresTheLanguageAlone_data()
    {
        QTest::addColumn<QLocale>("picked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Arabic for Saudi Arabia") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "ar";
        QTest::newRow("English for Britain") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "";
    }

    void setLocaleStoresTheLanguageAlone()
    {
        QFETCH(QLocale, picked);
        QFETCH(QString, expected);
        MemorySecureStore store;
        SecureStorageService storage(store);
        LocaleController controller(storage);
        QSignalSpy changes(&controller, &LocaleController::localeChanged);

        await(controller.setLocale(picked));
        QCOMPARE(controller.languageCode().value_or(QString()), expected);
        QCOMPARE(store.value(localeKey).value_or(QString()), expected);
        QCOMPARE(changes.size(), expected.isEmpty() ? 0 : 1);
        if (expected.isEmpty()) {
            // An unsupported language is turned away before storage is touched, so an earlier
            // choice would not be overwritten or removed.
            QVERIFY(store.calls().isEmpty());
            // The rest needs a locale, and for this row there is none to dereference.
            return;
        }
        QCOMPARE(controller.locale()->language(), picked.language());

        // Picking the same language again stores and announces it again.
        await(controller.setLocale(picked));
        // setLocale() does not compare the pick with the current language, so listeners must cope
        // with a change signal that changes nothing.
        QCOMPARE(store.calls(), QStringList({"write:locale_code", "write:locale_code"}));
        QCOMPARE(changes.size(), 2);
    }

    void aFailingWriteHoldsThePickWithoutAnnouncingIt()
    {
        MemorySecureStore store;
        store.failWith(QStringLiteral("keychain locked"));
        SecureStorageService storage(store);
        LocaleController controller(storage);
        QSignalSpy changes(&controller, &LocaleController::localeChanged);

        // The order is hold, store, announce. The write fails after the first step, so the
        // controller already answers "ar" while no listener has been told, and the error goes to
        // the caller.
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(controller.setLocale(QLocale(QLocale::Arabic))));
        QCOMPARE(controller.languageCode(), std::optional<QString>("ar"));
        QCOMPARE(changes.size(), 0);
    }

    void aPickMadeWhileLoadingWinsOverTheStoredValue()
    {
        MemorySecureStore values;
        values.set(localeKey, QStringLiteral("ar"));
        HeldReadStore store(values);
        SecureStorageService storage(store);
        LocaleController controller(storage);
        QSignalSpy changes(&controller, &LocaleController::localeChanged);

        // A QCoro task starts running when it is called, so load() has already fetched "ar" and
        // waits at the gate when the next line runs. Awaiting it here instead would never end,
        // because the gate is opened further down.
        QCoro::Task<> loading = controller.load();
        // The pick runs to its end while the read is still held, since writes pass the gate.
        await(controller.setLocale(QLocale(QLocale::English)));
        // Now the held read delivers the old "ar". load() has to notice that a pick was made since
        // it began and drop that value.
        store.release();
        // A task can be moved but not copied, so it is handed over to await().
        await(std::move(loading));

        QCOMPARE(controller.languageCode(), std::optional<QString>("en"));
        QVERIFY(!controller.rightToLeft());
        QCOMPARE(values.value(localeKey), std::optional<QString>("en"));
        // The one signal is from the pick; the load that lost must not announce anything.
        QCOMPARE(changes.size(), 1);
    }
};

QTEST_GUILESS_MAIN(LocaleControllerTest)
#include "tst_locale_controller.moc"
