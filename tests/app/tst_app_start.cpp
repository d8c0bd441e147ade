// The app started for real (service graph, main window, router) against the fake
// cloud, offscreen: where a cold start lands for each kind of stored session.

#include "app/app_root.h"
#include "app/qml_engine_setup.h"
#include "core/router/app_router.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "core/widgets/app_update_prompt.h"
#include "core/widgets/dialog_service.h"
#include "features/parental/presentation/parental_pin_dialogs.h"
#include "linux_platform_services.h"
#include "stored_session.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"

#include <QJSValue>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

using namespace tavrin::test;

namespace {

// The route name of the page the viewer sees: the shown page (a page of its own or the
// placeholder of a route without one) that carries a route name.
QString shownRouteName(QQuickItem* item)
{
    // An item inside a hidden parent also reports itself as not visible, so stopping here skips
    // the whole subtree without missing a shown page.
    if (!item->isVisible()) {
        return {};
    }
    // An item without this property yields an empty string, so the search goes on depth-first into
    // its children and the first name found wins.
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
    // The list of root objects is empty when the QML failed to load; value(0) then gives null and
    // the name stays empty.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    return window ? shownRouteName(window->contentItem()) : QString();
}

// Whether an item or popup of that name is shown in the app's window.
bool isShown(QQmlApplicationEngine& engine, const QString& objectName)
{
    QObject* window = engine.rootObjects().value(0);
    // The search follows QObject ownership, not the visual tree, because a popup is not an item. A
    // dialog that isn't built yet gives an empty list, which counts as not shown.
    const QList<QObject*> objects = window ? window->findChildren<QObject*>(objectName) : QList<QObject*>();
    return std::any_of(
        objects.begin(), objects.end(), [](QObject* object) { return object->property("visible").toBool(); });
}

// Starts the whole app in its constructor and shuts it down in its destructor. The store is passed
// by address, so a test declares it before this object and it outlives the app.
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
    // Runs before the members are destroyed, so the services are disposed while the engine and its
    // window still exist.
    ~RunningApp() { root.dispose(); }

    // Declared before the engine: members are destroyed in reverse order, so the QML objects go
    // before the services they were offered.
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
        // Runs the event loop for a moment, so that a request queued during building would reach
        // the fake cloud before the check below.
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
        // Stores the layout choice through a separate object, as a previous run would. The app
        // started below shares only the store with it, so it has to read the choice back from
        // there.
        TvMode earlierRun(nullptr);
        await(earlierRun.setTvLayoutEnabled(tv, &storage));

        RunningApp app(store, cloud.baseUrl());
        QCOMPARE(app.engine.rootObjects().size(), 1);
        // The location and the shown page are awaited separately, since the router can name a
        // route before its page is visible.
        QTRY_COMPARE(app.root.router().location(), QString("/") + (tv ? "tv-pair" : "login"));
        QTRY_COMPARE(visiblePageName(app.engine), page);
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 0); // nothing stored: nothing to renew
    }

    // The window builds its dialogs only when first asked for one; each must still
    // appear at its first request.
    void dialogsAppearAtTheirFirstRequest_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("shown");
        QTest::newRow("confirmation") << "confirm"
                                      << "confirmDialogTitle";
        QTest::newRow("update check") << "updateCheck"
                                      << "appUpdateCheckSpinner";
        QTest::newRow("parental PIN") << "parentalPin"
                                      << "parentalPin";
    }

    void dialogsAppearAtTheirFirstRequest()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, shown);
        FakeCloud cloud;
        MemorySecureStore store;
        RunningApp app(store, cloud.baseUrl());
        QTRY_COMPARE(app.root.router().location(), QString("/login"));
        // Checked once the start has settled, so that the dialog seen later can only come from the
        // request below.
        QVERIFY(!isShown(app.engine, shown));

        // Holds the pending answer for the PIN case alone. Awaiting it right here would block the
        // test, because the answer comes from finishUnlock further down.
        std::optional<QCoro::Task<bool>> pinAnswer;
        if (dialog == "confirm") {
            app.root.dialogService().confirm("Leave?", "Really leave?", "Leave", "Stay", false, QJSValue());
        } else if (dialog == "updateCheck") {
            app.root.appUpdatePrompt().setChecking(true);
        } else {
            pinAnswer = app.root.parentalPinDialogs().showPinDialog();
        }
        QTRY_VERIFY(isShown(app.engine, shown));

        if (dialog == "confirm") {
            app.root.dialogService().dismiss();
        } else if (dialog == "updateCheck") {
            app.root.appUpdatePrompt().setChecking(false);
        } else {
            app.root.parentalPinDialogs().finishUnlock(false);
            // The task can only be moved, not copied. Its result is the false given to
            // finishUnlock, so the caller of showPinDialog learns the outcome.
            QCOMPARE(await(std::move(*pinAnswer)), false);
        }
        QTRY_VERIFY(!isShown(app.engine, shown));
    }

    void storedSessionAcceptedByTheCloudLandsOnProfiles()
    {
        FakeCloud cloud;
        // The reply is set before the app starts, because the start itself sends the renewal.
        cloud.on("POST", "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "new-access"}, {"refreshToken", "new-refresh"}}));
        MemorySecureStore store;
        storeSignedInSession(store);

        RunningApp app(store, cloud.baseUrl());
        QTRY_COMPARE(app.root.router().location(), QString("/profiles"));
        QTRY_COMPARE(visiblePageName(app.engine), QString("profileSelection"));
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 1);
        // The renewed token must replace the stored one, or the next start would use the old
        // session.
        QCOMPARE(store.value("access_token"), std::optional<QString>("new-access"));
    }

    void sessionRefusedByTheCloudIsClearedAndLandsOnSignIn()
    {
        FakeCloud cloud;
        cloud.on("POST", "/auth/refresh", FakeResponse::json(QJsonObject{{"code", "REFRESH_TOKEN_INVALID"}}, 401));
        MemorySecureStore store;
        storeSignedInSession(store);
        // A value that doesn't belong to the session; it shows below that a refusal removes the
        // tokens without wiping the whole store.
        store.set("installation_id", "install-1");

        RunningApp app(store, cloud.baseUrl());
        QTRY_COMPARE(app.root.router().location(), QString("/login"));
        QVERIFY(!store.contains("access_token"));
        QVERIFY(store.contains("installation_id"));
    }
};

QTEST_MAIN(AppStartTest)
#include "tst_app_start.moc"
