/*
 * Drives TvPairingController through refresh and copy and checks the code, QR payload and view
 * case it shows. A refresh goes through TvPairingService and ApiClient to the fake cloud, and the
 * reply arrives once the event loop runs. Checks straight after a call therefore see the state
 * before the reply, and the QTRY ones see the outcome. The reply has to be registered before the
 * refresh that uses it.
 */
#include "core/api/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "core/widgets/viewer_prompts.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "features/pairing/presentation/tv_pairing_controller.h"
#include "support/fake_cloud.h"
#include "support/fake_platform_services.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QTest>

using namespace tavrin::test;

namespace {

// Keeps the notices in order for comparison; confirm completes without an answer.
class RecordingPrompts final : public ViewerPrompts {
public:
    QStringList notices;
    void showNotice(const QString& text, NoticeTone) override { notices.append(text); }
    QCoro::Task<std::optional<bool>> confirm(ConfirmRequest) override { co_return std::nullopt; }
};

// Members are built in this order and later ones take earlier ones, so the order must stay.
struct TvPairingFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};
    TvPairingService pairing{client};
    MemoryClipboard clipboard;
    RecordingPrompts prompts;
    TvPairingController page{pairing, clipboard, prompts, "https://web.example/"};
};

QJsonObject codeReply(const QString& code)
{
    return QJsonObject{{"code", code}, {"expiresAt", "2020-01-01T08:30:00Z"}};
}

} // namespace

class TvPairingControllerTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheCodeForATvToTypeOrScan()
    {
        TvPairingFixture f;
        f.cloud.on("POST", "/pairing/code", FakeResponse::json(codeReply("042917")));
        f.page.refresh();
        // Loading is set within the refresh call itself, before any reply.
        QCOMPARE(f.page.viewCase(), ViewCase::Loading);
        QTRY_COMPARE(f.page.viewCase(), ViewCase::Content);
        // An expired code stays until a new one is asked for.
        QCOMPARE(f.page.formattedCode(), "042 917");
        QVERIFY(f.page.expiresAtText().startsWith("Expires at "));
        // The base address ends in a slash, and the payload still has a single one before "pair".
        QCOMPARE(f.page.qrPayload(), "https://web.example/pair?c=042917");

        f.page.copy();
        QCOMPARE(f.clipboard.text(), "042917");
        QCOMPARE(f.prompts.notices, QStringList{"Pair code copied"});
    }

    void aNewCodeReplacesTheShownOneAndAFailureOffersARetry()
    {
        TvPairingFixture f;
        f.cloud.on("POST", "/pairing/code", FakeResponse::json(codeReply("111111")));
        f.page.refresh();
        QTRY_COMPARE(f.page.formattedCode(), "111 111");

        // Takes the place of the earlier reply. It has no expiresAt, so the service rejects it and
        // the page ends in Error.
        f.cloud.on("POST", "/pairing/code", FakeResponse::json(QJsonObject{{"code", "222222"}}));
        f.page.refresh();
        // The old code goes as soon as the refresh starts.
        QCOMPARE(f.page.formattedCode(), QString());
        QTRY_COMPARE(f.page.viewCase(), ViewCase::Error);

        f.cloud.on("POST", "/pairing/code", FakeResponse::json(codeReply("333333")));
        f.page.refresh();
        QTRY_COMPARE(f.page.formattedCode(), "333 333");
    }
};

QTEST_GUILESS_MAIN(TvPairingControllerTest)
#include "tst_tv_pairing_controller.moc"
