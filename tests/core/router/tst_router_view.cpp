// The router's pages on screen: the top page of the current stack is the one
// shown, and pages beneath it (and in other tabs) stay alive with their state.

#include "app/qml_engine_setup.h"
#include "app/shell/app_routes.h"
#include "core/router/app_router.h"
#include "core/router/route_arguments.h"
#include "core/router/routes.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "linux_platform_services.h"
#include "support/app_graph.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/qml_window_fixture.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using tavrin::test::itemsNamed;

namespace {

// Every page the router made: the items that carry a route name.
void collectPages(QQuickItem* item, const QString& routeName, QList<QQuickItem*>& found)
{
    if (item->property("routeName").toString() == routeName) {
        found.append(item);
        return; // a page may be built from another page that shares its name
    }
    for (QQuickItem* child : item->childItems()) {
        collectPages(child, routeName, found);
    }
}

QList<QQuickItem*> pagesNamed(QQuickWindow* window, const QString& routeName)
{
    QList<QQuickItem*> found;
    collectPages(window->contentItem(), routeName, found);
    return found;
}

QQuickItem* visiblePage(QQuickWindow* window, const QString& routeName)
{
    for (auto* page : pagesNamed(window, routeName)) {
        if (page->isVisible()) {
            return page;
        }
    }
    return nullptr;
}

} // namespace

class RouterViewTest : public QObject {
    Q_OBJECT

    // The shell around the pages reads the graph's holders (the top bar's home mode,
    // the playlist switcher), as in the app; the test then drives a router of its own.
    std::optional<tavrin::test::AppGraph> m_graph;

private slots:
    void initTestCase() { m_graph.emplace().build(linuxPlatformServices()); }

    void cleanupTestCase() { m_graph.reset(); }

    void showsTheTopPageAndKeepsTheOthersAlive()
    {
        AppRouter router(
            AppRoutes::table(), [] { return AuthStateKind::Authenticated; }, [] { return false; });
        QmlSingletonInstance<AppRouter>::set(&router);
        router.go("/movies/abc");

        QQmlApplicationEngine engine;
        tavrin::setupQmlEngine(engine);
        engine.loadData(R"(
            import QtQuick
            import Tavrin
            Window { width: 800; height: 600; visible: true; RouterView { anchors.fill: parent } }
        )");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QTRY_VERIFY(visiblePage(window, "movieDetails"));
        QQuickItem* details = visiblePage(window, "movieDetails");
        QCOMPARE(details->property("pathParameters").toMap().value("id").toString(), QString("abc"));
        QCOMPARE(pagesNamed(window, "movies").size(), 1); // the page beneath, alive but hidden
        QVERIFY(!visiblePage(window, "movies"));

        router.push("/approve-tv?code=42");
        QTRY_VERIFY(visiblePage(window, "approveTv"));
        QCOMPARE(visiblePage(window, "approveTv")->property("query").toMap().value("code").toString(), QString("42"));
        QCOMPARE(visiblePage(window, "approveTv")->property("arguments").value<ApproveTvRouteArguments>().code,
            std::optional<QString>("42"));
        QVERIFY(!visiblePage(window, "movieDetails"));

        router.goBranch(0);
        QTRY_VERIFY(visiblePage(window, "home"));
        router.goBranch(2);
        QTRY_VERIFY(visiblePage(window, "movieDetails"));
        QCOMPARE(visiblePage(window, "movieDetails"), details); // the same page, not a rebuilt one

        router.go("/nowhere");
        QQuickItem* error = nullptr;
        QTRY_VERIFY(!itemsNamed(window, "errorText").isEmpty());
        error = itemsNamed(window, "errorText").first();
        QCOMPARE(error->property("text").toString(), QString("Error: no routes for location: /nowhere"));
    }

    // A page stacked over another leads back by its back control, Escape, the remote's
    // Back and Alt+Left, in each layout.
    void everyPushedPageLeadsBack_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<int>("width");
        QTest::addColumn<AuthStateKind>("authState");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("pushed");
        const QList<std::tuple<const char*, bool, int>> tiers{
            {"phone", false, 390}, {"wide", false, 1280}, {"tv", true, 1920}};
        for (const auto& [tier, tv, width] : tiers) {
            QTest::addRow("%s: pairing from sign-in", tier)
                << tv << width << AuthStateKind::Unauthenticated << Routes::login() << Routes::tvPair();
            QTest::addRow("%s: server code", tier) << tv << width << AuthStateKind::AuthenticatedNoServer
                                                   << QString("/connect-server") << Routes::serverCodeEntry();
            QTest::addRow("%s: server address", tier) << tv << width << AuthStateKind::AuthenticatedNoServer
                                                      << QString("/connect-server") << Routes::serverManualEntry();
        }
    }

    void everyPushedPageLeadsBack()
    {
        QFETCH(bool, tv);
        QFETCH(int, width);
        QFETCH(AuthStateKind, authState);
        QFETCH(QString, from);
        QFETCH(QString, pushed);
        SecureStorageService layoutStorage{m_graph->store};
        tavrin::test::await(m_graph->root().tvMode().setTvLayoutEnabled(tv, &layoutStorage));
        AppRouter router(
            AppRoutes::table(), [authState] { return authState; }, [tv] { return tv; });
        QmlSingletonInstance<AppRouter>::set(&router);
        router.go(from);
        QCOMPARE(router.location(), from);

        tavrin::test::QmlWindowFixture window;
        QVERIFY(window.load("import QtQuick\nimport Tavrin\nWindow { width: " + QByteArray::number(width)
            + "; height: 800\n RouterView { anchors.fill: parent; focus: true } }\n"));

        const auto pushAndWait = [&] {
            router.push(pushed);
            QTRY_COMPARE(router.location(), pushed);
            QTRY_VERIFY(window.window()->activeFocusItem());
        };
        const auto backButton = [&]() -> QQuickItem* {
            for (QQuickItem* button : itemsNamed(window.window(), "pageBackButton")) {
                if (button->isVisible()) {
                    return button;
                }
            }
            return nullptr;
        };

        pushAndWait();
        QTRY_VERIFY(backButton());
        tavrin::test::clickCentre(window.window(), backButton());
        QTRY_COMPARE(router.location(), from);
        QVERIFY(!backButton()); // nothing lies beneath the first page

        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> backKeys{
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Back, Qt::NoModifier}, {Qt::Key_Left, Qt::AltModifier}};
        for (const auto& [key, modifiers] : backKeys) {
            pushAndWait();
            QTest::keyClick(window.window(), key, modifiers);
            QTRY_COMPARE(router.location(), from);
        }
        QmlSingletonInstance<AppRouter>::set(&m_graph->root().router());
        tavrin::test::await(m_graph->root().tvMode().setTvLayoutEnabled(false, &layoutStorage));
    }

    // In the TV layout a page reached hands the focus to the control it names first; a
    // page uncovered by Back gives it back to the control that held it as it was covered
    // (the one that opened the page above), or, with that one gone or hidden, to its first.
    void aShownPageFocusesItsFirstControlOnTv()
    {
        SecureStorageService layoutStorage{m_graph->store};
        tavrin::test::await(m_graph->root().tvMode().setTvLayoutEnabled(true, &layoutStorage));
        AppRouter router(
            AppRoutes::table(), [] { return AuthStateKind::Unauthenticated; }, [] { return true; });
        QmlSingletonInstance<AppRouter>::set(&router);
        const auto restore = qScopeGuard([&] {
            QmlSingletonInstance<AppRouter>::set(&m_graph->root().router());
            tavrin::test::await(m_graph->root().tvMode().setTvLayoutEnabled(false, &layoutStorage));
        });
        router.go(Routes::login());

        tavrin::test::QmlWindowFixture window;
        QVERIFY(window.load("import QtQuick\nimport Tavrin\nWindow { width: 1920; height: 1080\n"
                            " TvShell { anchors.fill: parent; focus: true; router: AppRouter\n"
                            "  RouterView { anchors.fill: parent; focus: true } } }\n"));
        const auto focusIn = [&](const QString& name) {
            for (QQuickItem* item = window.window()->activeFocusItem(); item; item = item->parentItem()) {
                if (item->objectName() == name && item->isVisible()) {
                    return true;
                }
            }
            return false;
        };

        QTRY_VERIFY(focusIn("loginEmail"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window.window());
        window.item("loginPassword")->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(focusIn("loginPassword"));

        router.push(Routes::forgotPassword());
        QTRY_VERIFY(focusIn("forgotEmail"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window.window());

        // A page put in place of the top one (the next episode's player) takes the focus
        // the replaced page held, even when it names no first control, so Back still works.
        router.replaceTop(u"/reset-password?token=t"_s);
        QTRY_VERIFY(visiblePage(window.window(), u"resetPassword"_s));
        QTRY_VERIFY(pagesNamed(window.window(), u"forgotPassword"_s).isEmpty());
        QTRY_VERIFY(window.window()->activeFocusItem()
            && visiblePage(window.window(), u"resetPassword"_s)->isAncestorOf(window.window()->activeFocusItem()));

        QTest::keyClick(window.window(), Qt::Key_Escape);
        QTRY_COMPARE(router.location(), Routes::login());
        QTRY_VERIFY(focusIn("loginPassword"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window.window());

        router.push(Routes::forgotPassword());
        QTRY_VERIFY(focusIn("forgotEmail"));
        QQuickItem* password = window.item("loginPassword");
        password->setVisible(false);
        QTest::keyClick(window.window(), Qt::Key_Escape);
        QTRY_COMPARE(router.location(), Routes::login());
        QTRY_VERIFY(focusIn("loginEmail"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(window.window());
        password->setVisible(true);
    }
};

QTEST_MAIN(RouterViewTest)
#include "tst_router_view.moc"
