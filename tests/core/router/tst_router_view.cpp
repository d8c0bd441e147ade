// The router's pages on screen: the top page of the current stack is the one
// shown, and pages beneath it (and in other tabs) stay alive with their state.

#include "app/qml_engine_setup.h"
#include "core/router/app_router.h"
#include "core/router/route_arguments.h"
#include "linux_platform_services.h"
#include "support/app_graph.h"
#include "support/qml_window_fixture.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>
#include <optional>

using tavrin::test::itemsNamed;

namespace {

QQuickItem* visiblePage(QQuickWindow* window, const QString& routeName)
{
    for (auto* page : itemsNamed(window, "placeholderPage")) {
        if (page->property("routeName").toString() == routeName && page->isVisible()) {
            return page;
        }
    }
    return nullptr;
}

QList<QQuickItem*> pagesNamed(QQuickWindow* window, const QString& routeName)
{
    QList<QQuickItem*> found;
    for (auto* page : itemsNamed(window, "placeholderPage")) {
        if (page->property("routeName").toString() == routeName) {
            found.append(page);
        }
    }
    return found;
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
        AppRouter router([] { return AuthStateKind::Authenticated; }, [] { return false; });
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
};

QTEST_MAIN(RouterViewTest)
#include "tst_router_view.moc"
