/*
 * Drives the profile creation form without a window, from typed values through the cubit and
 * repository to the request a fake cloud records. Each test builds its own CreateFixture, fills
 * the form, calls save() and then waits on the event loop, because the answer arrives
 * asynchronously. A failed check stops inside save(), with errors on the fields and nothing
 * submitted. A valid form goes through Loading to Success or Error, and tests that need the
 * request in flight hold the cloud's answer and release it later.
 */
#include "core/api/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "core/widgets/forms/form_field.h"
#include "features/profiles/data/profiles_repository.h"
#include "features/profiles/presentation/create_profile_form.h"
#include "features/profiles/presentation/cubit/create_profile_cubit.h"
#include "profile_json.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

namespace {

using Status = CreateProfileStatus::Value;

// Members are built in declaration order and each takes references to earlier ones: storage needs
// store, client needs storage, cloud and delay, and form needs repository. Reordering them would
// hand out objects that are not constructed yet.
struct CreateFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};
    ProfilesRepository repository{client};
    CreateProfileForm form{repository};
    // Every status the cubit reports, oldest first, over the whole life of the fixture; nothing
    // clears it between saves.
    QList<Status> statuses;

    CreateFixture()
    {
        // The default answer is a created profile; a test that wants another one registers the
        // same route again, and the later answer takes over.
        cloud.on("POST", "/profiles", FakeResponse::json(profileJson("new", "Dana"), 201));
        QObject::connect(
            form.cubit(), &CreateProfileCubit::stateChanged, [this] { statuses.append(form.cubit()->state().status); });
    }

    // Saves and waits for the outcome; the body the cloud received, or none.
    std::optional<QJsonObject> saveAndSend()
    {
        form.save();
        // A form that failed its checks is not submitting after save(), so there is no outcome to
        // wait for.
        if (!form.submitting()) {
            return std::nullopt;
        }
        // One save reports two statuses, Loading and then the outcome. As the list keeps growing,
        // this wait suits the first save of a fixture; a later one must be awaited by its state.
        if (!waitUntil([&] { return statuses.size() >= 2; })) {
            return std::nullopt;
        }
        return cloud.requestsTo("POST", "/profiles").last().json().object();
    }
};

QString fiftyOneLetters()
{
    // One letter more than the longest accepted name of fifty.
    return QString(51, QLatin1Char('a'));
}

} // namespace

class CreateProfileTest : public QObject {
    Q_OBJECT

private slots:
    // The expected errors are message keys, and an empty string means the field passes. Together
    // the rows fix the limits: a trimmed name of 2 to 50 characters without control characters,
    // and a PIN of exactly four ASCII digits.
    void validatesOnSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pinProtection");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("pinError");
        QTest::newRow("empty name") << "" << false << ""
                                    << "profileNameRequired"
                                    << "";
        // Trimming comes before the empty check, so three spaces count as a missing name and not
        // as a short one.
        QTest::newRow("name of spaces") << "   " << false << ""
                                        << "profileNameRequired"
                                        << "";
        QTest::newRow("one character after trimming") << " a " << false << ""
                                                      << "profileNameMinLength"
                                                      << "";
        QTest::newRow("two characters") << "Al" << false << ""
                                        << ""
                                        << "";
        // The text is 54 characters long but 50 after trimming, so the limit applies to the
        // trimmed name.
        QTest::newRow("fifty characters after trimming") << "  " + QString(50, 'x') + "  " << false << ""
                                                         << ""
                                                         << "";
        QTest::newRow("fifty-one characters") << fiftyOneLetters() << false << ""
                                              << "profileNameMaxLength"
                                              << "";
        QTest::newRow("name with a line break") << "Da\nna" << false << ""
                                                << "textHasControlCharacters"
                                                << "";
        // QStringLiteral keeps the trailing NUL as a fifth character; a plain C string would end
        // before it and the row would test "Dana".
        QTest::newRow("name with NUL") << QStringLiteral("Dana\u0000") << false << ""
                                       << "textHasControlCharacters"
                                       << "";
        QTest::newRow("name with escape") << "Dana\x1b" << false << ""
                                          << "textHasControlCharacters"
                                          << "";
        QTest::newRow("PIN off: whatever was typed is not checked") << "Dana" << false << "12"
                                                                    << ""
                                                                    << "";
        QTest::newRow("PIN on, empty") << "Dana" << true << ""
                                       << ""
                                       << "pinRequired";
        QTest::newRow("PIN of three digits") << "Dana" << true << "123"
                                             << ""
                                             << "pinFourDigits";
        QTest::newRow("PIN of five digits") << "Dana" << true << "12345"
                                            << ""
                                            << "pinFourDigits";
        QTest::newRow("PIN with a letter") << "Dana" << true << "12a4"
                                           << ""
                                           << "pinNumbersOnly";
        // The space makes this four characters long, so it passes on length and fails on its
        // content.
        QTest::newRow("PIN not trimmed") << "Dana" << true << " 123"
                                         << ""
                                         << "pinNumbersOnly";
        // Unicode counts these four characters as digits, so a check with QChar::isDigit would let
        // them through.
        QTest::newRow("PIN of Arabic-Indic digits") << "Dana" << true << "١٢٣٤"
                                                    << ""
                                                    << "pinNumbersOnly";
        // A bad name does not stop the PIN check; both errors show after one save.
        QTest::newRow("both fields fail at once") << "a" << true << "1"
                                                  << "profileNameMinLength"
                                                  << "pinFourDigits";
        QTest::newRow("four ASCII digits") << "Dana" << true << "0007"
                                           << ""
                                           << "";
    }
    void validatesOnSave()
    {
        QFETCH(QString, name);
        QFETCH(bool, pinProtection);
        QFETCH(QString, pin);
        QFETCH(QString, nameError);
        QFETCH(QString, pinError);
        CreateFixture f;
        f.form.name()->setText(name);
        // The switch is set before the PIN text because turning protection off empties the PIN,
        // and the PIN-off row needs its "12" in the field when save() runs.
        f.form.setPinProtection(pinProtection);
        f.form.pin()->setText(pin);

        f.form.save();

        QCOMPARE(f.form.name()->error(), nameError);
        QCOMPARE(f.form.pin()->error(), pinError);
        const bool valid = nameError.isEmpty() && pinError.isEmpty();
        QCOMPARE(f.form.submitting(), valid); // a failed check never reaches the cloud
        if (valid) {
            // Submitting alone does not show that anything left the form, so valid rows also wait
            // for the request to arrive.
            QVERIFY(waitUntil([&] { return f.cloud.count("POST", "/profiles") == 1; }));
        }
    }

    void sendsTheRequestAsBuilt()
    {
        CreateFixture f;
        f.form.name()->setText("  Dana Smith ");
        // The choice is a zero-based index while the keys count from one, so 11 is sent as
        // "avatar_12".
        f.form.setSelectedAvatar(11);
        f.form.setIsKids(true);
        f.form.setPinProtection(true);
        f.form.pin()->setText("0123");

        const std::optional<QJsonObject> body = f.saveAndSend();

        QVERIFY(body);
        // Whole objects are compared, so an extra key fails too. The name goes out trimmed, and
        // the PIN as text, which keeps its leading zero.
        QCOMPARE(*body,
            QJsonObject({{"name", "Dana Smith"}, {"avatarUrl", "avatar_12"}, {"pin", "0123"}, {"isKids", true}}));
        QCOMPARE(f.statuses, QList<Status>({Status::Loading, Status::Success}));
        QCOMPARE(f.form.cubit()->state().profile.id, "new");
        QVERIFY(f.form.submitting()); // the page closes now; nothing can be sent twice
    }

    void withoutProtectionNoPinIsSent()
    {
        CreateFixture f;
        f.form.name()->setText("Dana");
        f.form.setPinProtection(true);
        f.form.pin()->setText("1234");
        f.form.setPinProtection(false);
        QCOMPARE(f.form.pin()->text(), ""); // turning protection off forgets the PIN
        f.form.setPinProtection(true);
        QCOMPARE(f.form.pin()->text(), "");
        f.form.setPinProtection(false);

        const std::optional<QJsonObject> body = f.saveAndSend();

        QVERIFY(body);
        // The "pin" key is absent, not empty. Untouched fields send their defaults: index 0 as
        // "avatar_1", and isKids as false.
        QCOMPARE(*body, QJsonObject({{"name", "Dana"}, {"avatarUrl", "avatar_1"}, {"isKids", false}}));
    }

    void aRefusalIsShownAndTheFormMayTryAgain()
    {
        CreateFixture f;
        f.cloud.on("POST", "/profiles", FakeResponse::json(QJsonObject{{"message", "Name already taken"}}, 422));
        f.form.name()->setText("Dana");

        // The returned body is not needed here; the call serves to wait for Loading and Error.
        f.saveAndSend();

        QCOMPARE(f.statuses, QList<Status>({Status::Loading, Status::Error}));
        QCOMPARE(f.form.cubit()->state().message, "Name already taken");
        QVERIFY(!f.form.submitting());
        QCOMPARE(f.form.name()->text(), "Dana");

        f.cloud.on("POST", "/profiles", FakeResponse::json(profileJson("new", "Dana"), 201));
        f.form.save();
        // statuses already holds two entries from the refused save, so this wait looks at the
        // current state instead.
        QVERIFY(waitUntil([&] { return f.form.cubit()->state().status == Status::Success; }));
        QCOMPARE(f.cloud.count("POST", "/profiles"), 2);
    }

    void aSecondSaveWhileSendingSendsNothing()
    {
        CreateFixture f;
        f.cloud.hold("POST", "/profiles");
        f.form.name()->setText("Dana");
        f.form.save();
        // The request must have reached the cloud before the second save, so that the save falls
        // into the time between sending and answer.
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));

        f.form.save();
        f.cloud.answerAllHeld(FakeResponse::json(profileJson("new", "Dana"), 201));
        QVERIFY(waitUntil([&] { return f.form.cubit()->state().status == Status::Success; }));

        QCOMPARE(f.cloud.count("POST", "/profiles"), 1);
    }

    void anOutcomeAfterThePageClosedIsDropped()
    {
        CreateFixture f;
        // A separate form on the fixture's repository can be destroyed early, while the repository
        // and client that carry its request live on.
        auto form = std::make_unique<CreateProfileForm>(f.repository);
        f.cloud.hold("POST", "/profiles");
        form->name()->setText("Dana");
        form->save();
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));

        // The form goes away while its request is still held, so the answer below comes after it
        // is gone. Nothing is compared afterwards: the test passes if the event loop runs without
        // a crash.
        form.reset();
        f.cloud.answerAllHeld(FakeResponse::json(profileJson("new", "Dana"), 201));
        QTest::qWait(200); // the outcome reaches a holder that is gone
    }

    void avatarChoiceStaysInTheTable()
    {
        CreateFixture f;
        QSignalSpy changes(&f.form, &CreateProfileForm::selectedAvatarChanged);
        // Valid indexes run from 0 to 11. 12 and -1 lie just outside and are ignored: the choice
        // stays at 0 and no change is signalled, so the single signal counted below comes from
        // choosing 3.
        f.form.setSelectedAvatar(12);
        f.form.setSelectedAvatar(-1);
        QCOMPARE(f.form.selectedAvatar(), 0);
        f.form.setSelectedAvatar(3);
        QCOMPARE(f.form.previewIcon(), "emoji_emotions");
        QCOMPARE(f.form.previewInk(), QColor(0xFD, 0xF6, 0xE7));
        QCOMPARE(changes.count(), 1);
    }
};

// No window is opened, so an application without a GUI is enough; it still supplies the event loop
// the waits need.
QTEST_GUILESS_MAIN(CreateProfileTest)
#include "tst_create_profile.moc"
