// Every page the route table names loads offscreen as a RoutePage, without a QML
// error or warning, and receives its route's typed arguments.

#include "app/qml_engine_setup.h"
#include "app/shell/app_routes.h"
#include "core/router/page_stack_model.h"
#include "core/router/route_arguments.h"
#include "core/router/route_page_registry.h"
#include "core/router/route_table.h"
#include "linux_platform_services.h"
#include "support/app_graph.h"
#include "support/captured_log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// A location of the route with every path parameter filled in.
QString sampleLocation(const RouteDefinition& route)
{
    QStringList segments;
    for (const QString& segment : route.pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        segments.append(segment.startsWith(QLatin1Char(':')) ? QStringLiteral("7") : segment);
    }
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

} // namespace

class RoutePagesTest : public QObject {
    Q_OBJECT

    // Pages' controllers look their services up in the graph, as in the app.
    std::optional<tavrin::test::AppGraph> m_graph;

private slots:
    void initTestCase() { m_graph.emplace().build(linuxPlatformServices()); }

    void cleanupTestCase() { m_graph.reset(); }

    void everyRoutePageLoads_data()
    {
        QTest::addColumn<QString>("routeName");
        for (const RouteDefinition& route : AppRoutes::table().routes()) {
            if (!route.name.isEmpty()) {
                QTest::newRow(qPrintable(route.name)) << route.name;
            }
        }
    }

    void everyRoutePageLoads()
    {
        QFETCH(QString, routeName);
        const RouteDefinition* route = AppRoutes::table().find(routeName);
        QVERIFY(route);
        // No route is left without a page of its own.
        QVERIFY2(!route->page.isEmpty(), qPrintable(routeName));
        const auto match = AppRoutes::table().match(sampleLocation(*route));
        QVERIFY(match);
        QCOMPARE(match->name(), routeName);

        QQmlEngine engine;
        tavrin::setupQmlEngine(engine);
        CapturedLog log;
        RouterPage routerPage;
        routerPage.match = *match;
        QQmlComponent component(&engine, RoutePageRegistry::pageFor(routerPage, AppRoutes::table()));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        const QVariant arguments = route->arguments ? route->arguments(*match) : QVariant();
        // Created without running the event loop: a page's start-up work (its timers) never runs here.
        std::unique_ptr<QObject> page(component.createWithInitialProperties({
            {QStringLiteral("routeName"), routeName},
            {QStringLiteral("location"), match->location},
            {QStringLiteral("arguments"), arguments},
        }));
        QVERIFY2(page, qPrintable(component.errorString()));
        QVERIFY(qobject_cast<QQuickItem*>(page.get()));
        QCOMPARE(page->property("routeName").toString(), routeName);
        QCOMPARE(page->property("arguments"), arguments);
        QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join(QLatin1Char('\n'))));
    }

    void typedArgumentsOfRoutesThatTakeThem()
    {
        const auto playback = AppRoutes::table().match("/playback?contentId=m%201&startPosition=90&seriesId=s1");
        const auto value = playback->route->arguments(*playback).value<PlaybackRouteArguments>();
        QCOMPARE(value.contentId, QString("m 1"));
        QCOMPARE(value.startPosition, std::optional(90));
        QCOMPARE(value.seriesId, std::optional<QString>("s1"));

        const auto episode = AppRoutes::table().match("/series/s%2F2/season/3/episode/x");
        const auto episodeValue = episode->route->arguments(*episode).value<EpisodeRouteArguments>();
        QCOMPARE(episodeValue.seriesId, QString("s/2"));
        QCOMPARE(episodeValue.season, std::optional(3));
        QCOMPARE(episodeValue.episode, std::nullopt);
        QVERIFY(episodeValue.episodeValue().isNull());

        const auto movie = AppRoutes::table().match("/movies/abc");
        QCOMPARE(movie->route->arguments(*movie).value<IdRouteArguments>().id, QString("abc"));

        const auto approve = AppRoutes::table().match("/approve-tv?code=42");
        QCOMPARE(
            approve->route->arguments(*approve).value<ApproveTvRouteArguments>().code, std::optional<QString>("42"));
    }
};

QTEST_MAIN(RoutePagesTest)
#include "tst_route_pages.moc"
