// The pair-with-phone page in the running app over the fake cloud: a TV signs in
// through a phone's approval, manual entry refuses a short code, and pictures of
// both modes in every layout and language.

#include "core/api/api_client.h"
#include "core/router/app_router.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "support/app_window.h"
#include "support/await.h"
#include "support/gallery_window.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

QJsonObject codeReply()
{
    return QJsonObject{
        {"code", "042917"}, {"expiresAt", QDateTime::currentDateTimeUtc().addSecs(600).toString(Qt::ISODate)}};
}

// A cloud that issues one code and hands out a sign-in once a signed-in device approved it.
struct PairingCloud {
    bool approved = false;

    void serve(FakeCloud& cloud)
    {
        cloud.on("POST", "/pairing/tv-code", FakeResponse::json(codeReply()));
        cloud.on("POST", "/pairing/tv-approve", [this](const RecordedRequest& request) {
            approved = request.header("Authorization") == "Bearer phone-token";
            return FakeResponse::json(QJsonObject{{"success", true}});
        });
        cloud.on("POST", "/pairing/tv-exchange", [this](const RecordedRequest&) {
            const QJsonObject signIn{{"accessToken", "access-tv"}, {"refreshToken", "refresh-tv"},
                {"user", QJsonObject{{"id", "user-1"}, {"email", "viewer@example.com"}}}};
            return FakeResponse::json(
                approved ? signIn : QJsonObject{{"status", "pending"}, {"expiresAt", codeReply()["expiresAt"]}});
        });
        cloud.on("GET", "/profiles", FakeResponse::json(QJsonArray{}));
    }
};

QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

class PairWithPhoneScreenTest : public QObject {
    Q_OBJECT

private slots:
    void aTvSignsInWhenAPhoneApprovesItsCode()
    {
        AppWindow app;
        PairingCloud pairing;
        pairing.serve(app.cloud);
        QVERIFY(app.start(GalleryWindow::sizeOf(GalleryTier::Tv), "en", true));
        QTRY_COMPARE(app.location(), "/tv-pair");
        QTRY_COMPARE(textOf(app.shown("pairCode")), "042 917");
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        MemorySecureStore phoneStore;
        phoneStore.set(SecureStorageKeys::accessToken, "phone-token");
        SecureStorageService phoneStorage{phoneStore};
        ApiClient phoneClient{phoneStorage, app.cloud.baseUrl()};
        TvPairingService phone{phoneClient};
        await(phone.approveTvCode("042917"));

        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/profiles", 20000);
        QVERIFY(app.cloud.count("POST", "/pairing/tv-exchange") >= 1);
    }

    void manualEntryOnTvRefusesAShortCode()
    {
        AppWindow app;
        PairingCloud pairing;
        pairing.serve(app.cloud);
        QVERIFY(app.start(GalleryWindow::sizeOf(GalleryTier::Tv), "en", true));
        QTRY_VERIFY(app.shown("pairCode"));
        QTRY_COMPARE(app.window()->activeFocusItem(), app.shown("pairModeToggle"));
        app.click(app.shown("pairModeToggle"));
        QTRY_VERIFY(app.shown("pairKeypad"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        for (const char* key : {"keypadKey1", "keypadKey2", "keypadKey3"}) {
            app.click(app.shown(key));
        }
        app.click(app.shown("pairManualSubmit"));
        QTRY_COMPARE(textOf(app.shown("pairManualError")), "Enter the 6-digit code from your phone");
        QCOMPARE(app.cloud.count("POST", "/pairing/claim"), 0);
    }

    void gallery_data()
    {
        QTest::addColumn<QString>("shot");
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (const char* shot : {"tv-pair", "tv-pair-manual", "approve-tv", "approve-tv-manual", "pair-tv"}) {
            for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
                for (const char* language : {"en", "ar"}) {
                    QTest::addRow("%s-%s-%s", shot, qPrintable(GalleryWindow::nameOf(tier)), language)
                        << QString::fromLatin1(shot) << tier << QString::fromLatin1(language);
                }
            }
        }
    }
    void gallery()
    {
        QFETCH(QString, shot);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        AppWindow app;
        PairingCloud pairing;
        pairing.serve(app.cloud);
        app.cloud.on("POST", "/pairing/code", FakeResponse::json(codeReply()));
        const bool signedIn = !shot.startsWith("tv-pair");
        if (signedIn) {
            app.storeSignedIn(false);
        }
        QVERIFY(app.start(GalleryWindow::sizeOf(tier), language, tier == GalleryTier::Tv));
        QTRY_VERIFY_WITH_TIMEOUT(app.location() != QLatin1String("/"), 10000);
        const QString location = shot == "approve-tv" ? "/approve-tv?c=042-917"
            : shot == "approve-tv-manual"             ? "/approve-tv"
            : shot == "pair-tv"                       ? "/settings/pair-tv"
                                                      : "/tv-pair";
        app.router().go(location);
        QTRY_COMPARE(app.location(), location);
        if (shot.startsWith("tv-pair")) {
            QTRY_VERIFY(app.shown("pairCode"));
        } else if (shot == "pair-tv") {
            QTRY_VERIFY(app.shown("tvPairingCode"));
        } else {
            QTRY_VERIFY(app.shown("approveButton"));
        }
        if (shot == "tv-pair-manual") {
            app.click(app.shown("pairModeToggle"));
            QTRY_VERIFY(app.shown(tier == GalleryTier::Tv ? "pairKeypad" : "pairManualField"));
        }
        const QString path = app.capture(shot, GalleryWindow::nameOf(tier), language);
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(PairWithPhoneScreenTest)
#include "tst_pair_with_phone_screen.moc"
