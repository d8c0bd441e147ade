// The rules and logic of the two parental PIN dialogs.

#include "core/l10n/app_localizations.h"
#include "core/storage/secure_storage_service.h"
#include "core/widgets/forms/form_field.h"
#include "features/parental/parental_lock_service.h"
#include "features/parental/parental_pin_rules.h"
#include "features/parental/presentation/parental_pin_dialog_controller.h"
#include "features/parental/presentation/parental_pin_dialogs.h"
#include "features/parental/presentation/set_parental_pin_dialog_controller.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QSignalSpy>
#include <QTest>

using tavrin::test::MemorySecureStore;
using tavrin::test::waitUntil;

namespace {

// The expected messages are taken from the English texts rather than spelled out, so rewording a
// message leaves these tests valid.
const AppLocalizations& en()
{
    return AppLocalizations::inEnglish();
}

} // namespace

// The controllers run here without any page. The unlock tests put a real lock service and a real
// storage service on top of a keychain in memory, so a PIN check passes through every layer except
// the keychain itself.
class ParentalPinDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty problem means the pair is accepted: the test turns a missing result of the rule
    // into an empty string before comparing.
    void newPinRule_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("problem");
        QTest::newRow("four digits twice") << "0427"
                                           << "0427"
                                           << "";
        // The two texts differ as typed, so this passes only if both are trimmed before they are
        // compared.
        QTest::newRow("blanks around both") << " 0427"
                                            << "0427 "
                                            << "";
        QTest::newRow("three digits") << "042"
                                      << "042" << en().pinFourDigits();
        QTest::newRow("five digits") << "04271"
                                     << "04271" << en().pinFourDigits();
        QTest::newRow("a letter among them") << "04a7"
                                             << "04a7" << en().pinFourDigits();
        // QChar::isDigit accepts these characters too, so the rule has to limit itself to 0 to 9.
        QTest::newRow("Arabic-Indic digits") << "\u0660\u0664\u0662\u0667"
                                             << "\u0660\u0664\u0662\u0667" << en().pinFourDigits();
        // Four characters long, but only blanks at the ends are forgiven.
        QTest::newRow("a blank inside") << "04 7"
                                        << "04 7" << en().pinFourDigits();
        QTest::newRow("different confirmation") << "0427"
                                                << "0428" << en().pinsDoNotMatch();
        // With a valid PIN, an empty confirmation counts as a mismatch, not as a malformed PIN.
        QTest::newRow("empty confirmation") << "0427"
                                            << "" << en().pinsDoNotMatch();
    }
    void newPinRule()
    {
        QFETCH(QString, pin);
        QFETCH(QString, confirmation);
        QFETCH(QString, problem);
        QCOMPARE(ParentalPinRules::newPin(pin, confirmation, en()).value_or(QString()), problem);
    }

    // The result can be compared right after save(), with no waiting. A problem with the new PIN
    // is shown at the confirmation field, and the next successful save clears it. The signal
    // carries the trimmed text: " 1234 " is reported as "1234".
    void setPinDialogClosesWithTheTrimmedPinOnlyWhenItPasses()
    {
        SetParentalPinDialogController dialog;
        QSignalSpy saved(&dialog, &SetParentalPinDialogController::saved);
        dialog.newPin()->setText("12a4");
        dialog.confirmation()->setText("12a4");
        dialog.save();
        QCOMPARE(dialog.confirmation()->error(), en().pinFourDigits());
        QCOMPARE(saved.count(), 0);
        dialog.newPin()->setText(" 1234 ");
        dialog.confirmation()->setText("1234");
        dialog.save();
        QCOMPARE(dialog.confirmation()->error(), QString());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), "1234");
    }

    // Three attempts on one dialog, so each also shows that what the earlier one left behind does
    // not disturb it.
    void unlockDialogRefusesShortAndWrongPinsAndAcceptsTheRightOne()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        ParentalLockService lock(storage);
        store.set("parental_lock_pin", "1234");
        ParentalPinDialogController dialog(lock);
        QSignalSpy unlocked(&dialog, &ParentalPinDialogController::unlocked);

        dialog.pin()->setText(" 12 ");
        dialog.unlock();
        QCOMPARE(dialog.pin()->error(), en().enterFourDigitPinShort());
        // " 12 " trims to two digits and is refused before the keychain is asked. Seeding the PIN
        // with set() must not count as a call for this to hold.
        QVERIFY(store.calls().isEmpty());

        dialog.pin()->setText("4321");
        dialog.unlock();
        // The stored PIN is read asynchronously, so the outcome is there only once checking has
        // ended.
        QVERIFY(waitUntil([&] { return !dialog.checking() && !dialog.pin()->error().isEmpty(); }));
        QCOMPARE(dialog.pin()->error(), en().incorrectPin());
        // A wrong PIN empties the field for the next try.
        QCOMPARE(dialog.pin()->text(), QString());
        QCOMPARE(unlocked.count(), 0);

        dialog.pin()->setText("1234 ");
        dialog.unlock();
        QVERIFY(waitUntil([&] { return unlocked.count() == 1; }));
        QCOMPARE(dialog.pin()->error(), QString());
    }

    // The stored and the typed PIN are equal, so the refusal can come only from the failed read.
    // The dialog stays locked and shows the same message as for a wrong PIN.
    void anUnreadableKeychainUnlocksNothing()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        ParentalLockService lock(storage);
        store.set("parental_lock_pin", "1234");
        store.failWith(QStringLiteral("locked"));
        ParentalPinDialogController dialog(lock);
        QSignalSpy unlocked(&dialog, &ParentalPinDialogController::unlocked);
        dialog.pin()->setText("1234");
        dialog.unlock();
        QVERIFY(waitUntil([&] { return !dialog.checking(); }));
        QCOMPARE(dialog.pin()->error(), en().incorrectPin());
        QCOMPARE(unlocked.count(), 0);
    }

    // Both requests are made before either is answered. Only the first is shown, and the second
    // takes its place once the first has its answer.
    void theDialogsAnswerInTurn()
    {
        ParentalPinDialogs dialogs{nullptr};
        std::optional<bool> unlocked;
        // The outer optional tells whether an answer has come, the inner one holds the PIN or
        // nothing when the viewer cancelled.
        std::optional<std::optional<QString>> newPin;
        // The lambdas are named because a coroutine lambda reaches its captures through the
        // closure object, which must outlive the suspended task.
        auto unlock = [&]() -> QCoro::Task<> { unlocked = co_await dialogs.showPinDialog(); };
        auto setPin = [&]() -> QCoro::Task<> { newPin = co_await dialogs.showSetPinDialog(); };
        // A QCoro task starts running when it is called, so these two lines fix the order of the
        // dialogs.
        auto first = unlock();
        auto second = setPin();
        QCOMPARE(dialogs.shown(), ParentalPinDialogs::Shown::Unlock);
        // A report for the dialog waiting behind is not its answer.
        dialogs.finishSetPin("1234");
        QCOMPARE(dialogs.shown(), ParentalPinDialogs::Shown::Unlock);
        dialogs.finishUnlock(true);
        QCOMPARE(dialogs.shown(), ParentalPinDialogs::Shown::SetPin);
        // The next dialog is shown at once, while the waiting caller may resume only on a later
        // turn of the event loop.
        QVERIFY(waitUntil([&] { return unlocked.has_value(); }));
        QCOMPARE(*unlocked, true);
        // A null string reports a cancelled dialog and reaches the caller as an empty optional.
        dialogs.finishSetPin(QString());
        QVERIFY(waitUntil([&] { return newPin.has_value(); }));
        QCOMPARE(*newPin, std::optional<QString>());
        QCOMPARE(dialogs.shown(), ParentalPinDialogs::Shown::None);
    }

    // Destroying the service must still answer whoever waits for a dialog. A coroutine left
    // suspended would never finish, and false keeps the lock closed.
    void dialogsStillOpenWhenTheServiceGoesEndCancelled()
    {
        auto* dialogs = new ParentalPinDialogs(nullptr);
        std::optional<bool> unlocked;
        auto unlock = [&]() -> QCoro::Task<> { unlocked = co_await dialogs->showPinDialog(); };
        auto waiting = unlock();
        delete dialogs;
        QVERIFY(waitUntil([&] { return unlocked.has_value(); }));
        QCOMPARE(*unlocked, false);
    }
};

// The waits need an event loop but no window, so a core application is enough.
QTEST_GUILESS_MAIN(ParentalPinDialogsTest)
#include "tst_parental_pin_dialogs.moc"
