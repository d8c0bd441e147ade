// The app started for real (service graph, main window, router) against the fake
// cloud, offscreen: where a cold start lands for each kind of stored session.

#include "app/app_root.h"
#include "app/qml_engine_setup.h"
#include "core/router/app_router.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "linux_platform_services.h"
#include "stored_session.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"

#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

// The route name of the page the viewer sees: the shown page (a page of its own or the
// placeholder of a route without one) that carries a route name.
QString shownRouteName(QQuickItem* item)
{
    if (!item->isVisible()) {
        return {};
    }
    const QString routeName = item->property("routeName").toString();
    if (!routeName.isEmpty()) {
        return routeName;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QString name = shownRouteName(child); !name.isEmpty()) {
            return name;
        }
    }
    return {};
}

QString visiblePageName(QQmlApplicationEngine& engine)
{
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    return window ? shownRouteName(window->contentItem()) : QString();
}

struct RunningApp {
    explicit RunningApp(MemorySecureStore& store, const QUrl& baseUrl)
        : root(AppRoot::Options{&store, baseUrl, linuxPlatformServices()})
    {
        // As the app does before its first frame.
        await(root.tvMode().ensureInitialized(&root.secureStorage()));
        root.offerToQml();
        tavrin::setupQmlEngine(engine);
        engine.load(tavrin::rootQmlUrl());
    }
    ~RunningApp() { root.dispose(); }

    AppRoot root;
    QQmlApplicationEngine engine;
};

} // namespace

class AppStartTest : public QObject {
    Q_OBJECT

private slots:
    void buildingTheGraphSendsNothing()
    {
        FakeCloud cloud;
        MemorySecureStore store;
        AppRoot root(AppRoot::Options{&store, cloud.baseUrl(), linuxPlatformServices()});
        QTest::qWait(50);
        QVERIFY(cloud.requests().isEmpty());
        for (const QString& call : store.calls()) {
            QVERIFY2(call.startsWith("read:"), qPrintable(call)); // nothing written while building
        }
        root.dispose();
    }

    void signedOutStartLandsOnSignIn_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QString>("page");
        QTest::newRow("desktop") << false << "login";
        QTest::newRow("tv") << true << "tvPair";
    }

    void signedOutStartLandsOnSignIn()
    {
        QFETCH(bool, tv);
        QFETCH(QString, page);
        FakeCloud cloud;
        MemorySecureStore store;
        SecureStorageService storage(store);
        TvMode earlierRun(nullptr);
        await(earlierRun.setTvLayoutEnabled(tv, &storage));

        RunningApp app(store, cloud.baseUrl());
        QCOMPARE(app.engine.rootObjects().size(), 1);
        QTRY_COMPARE(app.root.router().location(), QString("/") + (tv ? "tv-pair" : "login"));
        QTRY_COMPARE(visiblePageName(app.engine), page);
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 0); // nothing stored: nothing to renew
    }

    void storedSessionAcceptedByTheCloudLandsOnProfiles()
    {
        FakeCloud cloud;
        cloud.on("POST", "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "new-access"}, {"refreshToken", "new-refresh"}}));
        MemorySecureStore store;
        storeSignedInSession(store);

        RunningApp app(store, cloud.baseUrl());
        QTRY_COMPARE(app.root.router().location(), QString("/profiles"));
        QTRY_COMPARE(visiblePageName(app.engine), QString("profileSelection"));
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 1);
        QCOMPARE(store.value("access_token"), std::optional<QString>("new-access"));
    }

    void sessionRefusedByTheCloudIsClearedAndLandsOnSignIn()
    {
        FakeCloud cloud;
        cloud.on("POST", "/auth/refresh", FakeResponse::json(QJsonObject{{"code", "REFRESH_TOKEN_INVALID"}}, 401));
        MemorySecureStore store;
        storeSignedInSession(store);
        store.set("installation_id", "install-1");

        RunningApp app(store, cloud.baseUrl());
        QTRY_COMPARE(app.root.router().location(), QString("/login"));
        QVERIFY(!store.contains("access_token"));
        QVERIFY(store.contains("installation_id"));
    }
};

QTEST_MAIN(AppStartTest)
#include "tst_app_start.moc"
