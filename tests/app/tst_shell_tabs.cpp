// The main shell's chromes as tables: the highlighted item for every location of the
// route table, what each item does, and what tapping does to the branches' stacks.

#include "app/shell/app_routes.h"
#include "app/shell/main_shell_controller.h"
#include "app/shell/shell_tabs.h"
#include "core/router/app_router.h"
#include "core/router/route_table.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<ShellTabAction>)

namespace {

// A location of the route with every path parameter filled in.
QString sampleLocation(const RouteDefinition& route)
{
    QString location = route.pattern;
    for (const char* parameter : {":id", ":season", ":episode"}) {
        location.replace(QLatin1String(parameter), QStringLiteral("7"));
    }
    return location;
}

struct Highlight {
    int phone;
    int tv;
    int wideLink;
};

// What each tab route highlights, by route name; every branch route must be listed.
const QHash<QString, Highlight>& expectedHighlights()
{
    static const QHash<QString, Highlight> table{
        {"home", {0, 0, 0}},
        {"liveTv", {1, 1, 1}},
        {"liveTvBrowse", {1, 1, 1}},
        {"movies", {1, 2, 1}},
        {"movieDetails", {1, 2, 1}},
        {"series", {1, 3, 1}},
        {"seriesDetails", {1, 3, 1}},
        {"episodeList", {1, 3, 1}},
        {"episodeDetails", {1, 3, 1}},
        {"favorites", {3, 5, 3}},
        {"favoritesList", {3, 5, 3}},
        {"history", {3, 6, 3}},
        {"search", {2, 4, 2}},
        {"settings", {4, 7, 4}},
        {"deviceManagement", {4, 7, 4}},
        {"playlists", {4, 7, 4}},
        {"playlistNew", {4, 7, 4}},
        {"playlistEdit", {4, 7, 4}},
        {"pairTv", {4, 7, 4}},
        {"playbackSettings", {4, 7, 4}},
        {"notificationsSettings", {4, 7, 4}},
    };
    return table;
}

AppRouter signedInRouter()
{
    return AppRouter(
        AppRoutes::table(), [] { return AuthStateKind::Authenticated; }, [] { return false; });
}

} // namespace

class ShellTabsTest : public QObject {
    Q_OBJECT

private slots:
    void highlightForEveryTabRoute_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("phone");
        QTest::addColumn<int>("tv");
        QTest::addColumn<int>("wideLink");
        for (const RouteDefinition& route : AppRoutes::table().routes()) {
            if (!route.isShellRoute()) {
                continue;
            }
            QVERIFY2(expectedHighlights().contains(route.name), qPrintable("no expectation for " + route.name));
            const Highlight expected = expectedHighlights().value(route.name);
            const QString location = sampleLocation(route);
            QTest::newRow(qPrintable(location))
                << location << route.branch << expected.phone << expected.tv << expected.wideLink;
            // The query is part of the location and changes nothing.
            QTest::newRow(qPrintable(location + "?q=1"))
                << location + "?q=1" << route.branch << expected.phone << expected.tv << expected.wideLink;
        }
    }

    void highlightForEveryTabRoute()
    {
        QFETCH(QString, location);
        QFETCH(int, branch);
        QFETCH(int, phone);
        QFETCH(int, tv);
        QFETCH(int, wideLink);
        QCOMPARE(ShellTabs::phoneTabIndexForShell(location, branch), phone);
        QCOMPARE(ShellTabs::tvTabIndexForShell(location, branch), tv);
        QCOMPARE(ShellTabs::activeWideLinkFor(location), wideLink);
        QCOMPARE(ShellTabs::showsHomeModeToggle(location), location.startsWith("/home"));
    }

    void highlightOutsideTheTable_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("phone");
        QTest::addColumn<int>("tv");
        // The location's own rules come before the branch.
        QTest::newRow("movie location, home branch") << "/movies/1" << 0 << 1 << 0;
        QTest::newRow("history location, search branch") << "/favorites/history" << 5 << 3 << 6;
        QTest::newRow("top-level page, unknown branch") << "/playback" << -1 << 0 << 0;
        QTest::newRow("branch out of range") << "/x" << 9 << 0 << 0;
    }

    void highlightOutsideTheTable()
    {
        QFETCH(QString, location);
        QFETCH(int, branch);
        QFETCH(int, phone);
        QFETCH(int, tv);
        QCOMPARE(ShellTabs::phoneTabIndexForShell(location, branch), phone);
        QCOMPARE(ShellTabs::tvTabIndexForShell(location, branch), tv);
    }

    void actions_data()
    {
        QTest::addColumn<QString>("chrome");
        QTest::addColumn<int>("index");
        QTest::addColumn<std::optional<ShellTabAction>>("action");
        const auto branch = [](int b) { return std::optional(ShellTabAction::switchBranch(b)); };
        const auto go = [](const char* l) { return std::optional(ShellTabAction::goTo(QString::fromLatin1(l))); };
        QTest::newRow("phone home") << "phone" << 0 << branch(0);
        QTest::newRow("phone library") << "phone" << 1 << go("/live-tv");
        QTest::newRow("phone search") << "phone" << 2 << branch(5);
        QTest::newRow("phone saved") << "phone" << 3 << go("/favorites");
        QTest::newRow("phone account") << "phone" << 4 << branch(6);
        QTest::newRow("phone none") << "phone" << 5 << std::optional<ShellTabAction>();
        const int tvBranches[] = {0, 1, 2, 3, 5, 4, -1, 6};
        for (int tab = 0; tab < ShellTabs::tvTabCount; ++tab) {
            QTest::addRow("tv %d", tab) << "tv" << tab
                                        << (tab == 6 ? go("/favorites/history") : branch(tvBranches[tab]));
        }
        QTest::newRow("tv none") << "tv" << -1 << std::optional<ShellTabAction>();
        const char* links[] = {"/home", "/live-tv", "/search", "/favorites", "/settings"};
        for (int link = 0; link < ShellTabs::wideLinkCount; ++link) {
            QTest::addRow("wide %d", link) << "wide" << link << go(links[link]);
        }
        QTest::newRow("wide none") << "wide" << 5 << std::optional<ShellTabAction>();
    }

    void actions()
    {
        QFETCH(QString, chrome);
        QFETCH(int, index);
        QFETCH(std::optional<ShellTabAction>, action);
        const auto actual = chrome == "phone" ? ShellTabs::phoneTabAction(index)
            : chrome == "tv"                  ? ShellTabs::tvTabAction(index)
                                              : ShellTabs::wideLinkAction(index);
        QVERIFY(actual == action);
    }

    // Tapping the tab shown returns its branch to the first page; another tab shows
    // its branch with the pages it had.
    void tappingKeepsOrPopsTheBranchStacks()
    {
        AppRouter router = signedInRouter();
        MainShellController shell;
        shell.setRouter(&router);
        router.go("/settings/devices");
        QCOMPARE(shell.phoneTabIndex(), 4);

        shell.phoneTabTapped(0);
        QCOMPARE(router.location(), QString("/home"));
        shell.phoneTabTapped(4); // back to Account: its pages are kept
        QCOMPARE(router.location(), QString("/settings/devices"));
        shell.phoneTabTapped(4); // Account again: its first page
        QCOMPARE(router.location(), QString("/settings"));

        router.go("/search");
        router.push("/movies/9");
        shell.phoneTabTapped(2);
        QCOMPARE(router.location(), QString("/search"));
    }

    void phoneLibraryAndSavedGoToTheirHubs()
    {
        AppRouter router = signedInRouter();
        MainShellController shell;
        shell.setRouter(&router);
        router.go("/movies/abc");
        QCOMPARE(shell.phoneTabIndex(), 1);
        shell.phoneTabTapped(1);
        QCOMPARE(router.location(), QString("/live-tv"));

        router.go("/favorites/history");
        QCOMPARE(shell.phoneTabIndex(), 3);
        shell.phoneTabTapped(3);
        QCOMPARE(router.location(), QString("/favorites"));
    }

    void tvHistoryThenFavorites()
    {
        AppRouter router = signedInRouter();
        MainShellController shell;
        shell.setRouter(&router);
        router.go("/home");
        shell.tvTabTapped(6);
        QCOMPARE(router.location(), QString("/favorites/history"));
        QCOMPARE(shell.tvTabIndex(), 6);

        shell.tvTabTapped(0);
        shell.tvTabTapped(5); // the favourites branch still ends on the history page
        QCOMPARE(router.location(), QString("/favorites/history"));
        QCOMPARE(shell.tvTabIndex(), 6);
        shell.tvTabTapped(5); // the same branch again: its first page
        QCOMPARE(router.location(), QString("/favorites"));
        QCOMPARE(shell.tvTabIndex(), 5);
    }

    void wideLinksFollowTheLocation()
    {
        AppRouter router = signedInRouter();
        MainShellController shell;
        shell.setRouter(&router);
        router.go("/home");
        QVERIFY(shell.showsHomeModeToggle());
        shell.wideLinkTapped(4);
        QCOMPARE(router.location(), QString("/settings"));
        QCOMPARE(shell.activeWideLink(), 4);
        QVERIFY(!shell.showsHomeModeToggle());
        shell.brandTapped();
        QCOMPARE(router.location(), QString("/home"));
    }
};

QTEST_MAIN(ShellTabsTest)
#include "tst_shell_tabs.moc"
