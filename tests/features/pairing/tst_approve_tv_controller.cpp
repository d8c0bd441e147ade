/*
 * Checks how a signed-in phone approves the code a TV shows, running the real controller, pairing
 * service and API client against a fake cloud. A code comes in either through the route arguments,
 * which open the prompt directly, or through the text field. Approving sends its six digits to the
 * cloud, and the answer turns into the approved state or an error text. Requests finish on the
 * event loop, so the tests set the cloud's answer first, start the approval and then wait for the
 * result.
 */
#include "core/api/api_client.h"
#include "core/router/routes.h"
#include "core/storage/secure_storage_service.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "features/pairing/presentation/approve_tv_controller.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/recording_navigator.h"
#include "support/test_clock.h"

#include <QTest>

// A test table column needs its type known to Qt's meta-type system. The macro must stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

using namespace tavrin::test;

namespace {

// The members form a chain in which each is built from those above it, so their order must be
// kept. Destruction runs the other way and takes the page down first.
struct ApproveFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};
    TvPairingService pairing{client};
    RecordingNavigator navigator;
    ApproveTvController page{pairing, navigator};

    // Passes the arguments even without a linked code, as when the page is opened by hand and
    // starts on the text field.
    explicit ApproveFixture(std::optional<QString> linked = std::nullopt)
    {
        page.setArguments(ApproveTvRouteArguments{linked});
    }
};

} // namespace

class ApproveTvControllerTest : public QObject {
    Q_OBJECT

private slots:
    void aLinkOpensThePromptOnlyForSixDigits_data()
    {
        QTest::addColumn<QString>("linked");
        QTest::addColumn<QString>("shown");
        // Dashes and blanks are dropped before the digits are counted, so "123-456" is shown as
        // "123 456".
        QTest::newRow("dashed") << "123-456"
                                << "123 456";
        QTest::newRow("spaced") << "123 456"
                                << "123 456";
        // Five or seven digits are not cut or filled up to six; the link is ignored and the page
        // shows the empty field.
        QTest::newRow("five digits") << "12345"
                                     << "";
        QTest::newRow("seven digits") << "1234567"
                                      << "";
    }
    void aLinkOpensThePromptOnlyForSixDigits()
    {
        QFETCH(QString, linked);
        QFETCH(QString, shown);
        ApproveFixture f(linked);
        QCOMPARE(f.page.promptView(), !shown.isEmpty());
        QCOMPARE(f.page.formattedCode(), shown);
        // The field holds the bare digits, and the blank in the middle belongs to the display
        // only.
        QCOMPARE(f.page.fieldText(), QString(shown).remove(u' '));
    }

    void aTypedCodeTurnsIntoTheApprovedPrompt()
    {
        ApproveFixture f;
        f.cloud.on("POST", "/pairing/tv-approve", FakeResponse::json(QJsonObject{{"success", true}}));
        // Submitting the empty field fails on the page itself, so no request is made.
        f.page.approveTyped();
        QCOMPARE(f.page.errorText(), "Enter the 6-digit code from your TV");
        QCOMPARE(f.cloud.requests().size(), 0);

        // The separators need not sit where the display puts its blank: "65-43-21" still gives
        // 654321.
        f.page.setFieldText("65-43-21");
        f.page.approveTyped();
        QTRY_VERIFY(f.page.approved());
        // A typed code ends in the same prompt that a link opens.
        QVERIFY(f.page.promptView());
        QCOMPARE(f.page.formattedCode(), "654 321");
        QCOMPARE(f.page.errorText(), QString());
        QCOMPARE(f.cloud.requestsTo("POST", "/pairing/tv-approve").value(0).json().object(),
            QJsonObject({{"code", "654321"}}));
        f.page.goHome();
        QCOMPARE(f.navigator.requests, QStringList{"go " + Routes::home()});
    }

    void refusalsAreExplainedAndTheCodeCanBeSentAgain_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("error");
        // Builds a refusal with a padded message. Rows with a known error code expect the page's
        // own text, which shows that the code wins over the message.
        const auto refusal = [](const char* code) {
            return FakeResponse::json(QJsonObject{{"errorCode", code}, {"message", "  Refused here  "}}, 400);
        };
        QTest::newRow("invalid") << refusal("PAIRING_CODE_INVALID")
                                 << "This code is invalid or has expired. Generate a new one on your TV.";
        QTest::newRow("taken") << refusal("PAIRING_CODE_TAKEN") << "This code was already approved by another account.";
        QTest::newRow("used") << refusal("PAIRING_CODE_CONSUMED")
                              << "This code has already been used. Generate a new one on your TV.";
        // An unknown error code falls back to the server's message, without its outer blanks.
        QTest::newRow("other code with a message") << refusal("OTHER") << "Refused here";
        // A dropped connection has neither status nor body and gets a text of its own, unlike a
        // server that answers with an empty 500.
        QTest::newRow("no answer") << FakeResponse::drop() << "Connection error. Check your network and try again.";
        QTest::newRow("server error") << FakeResponse::empty(500) << "Could not approve this TV. Please try again.";
    }
    void refusalsAreExplainedAndTheCodeCanBeSentAgain()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, error);
        ApproveFixture f("123456");
        f.cloud.on("POST", "/pairing/tv-approve", answer);
        f.page.approveLinked();
        // Checked before the event loop runs, so the page is busy from the moment the approval
        // starts.
        QVERIFY(f.page.submitting());
        QTRY_COMPARE(f.page.errorText(), error);
        // The page is no longer busy after a refusal, which leaves the viewer free to send the
        // code again.
        QVERIFY(!f.page.submitting());
        QVERIFY(!f.page.approved());
    }
};

QTEST_GUILESS_MAIN(ApproveTvControllerTest)
#include "tst_approve_tv_controller.moc"
