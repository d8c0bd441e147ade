/*
 * Drives the router over the app's real route table and checks where each call lands. The router
 * reads the sign-in state and the TV flag through callbacks, so a test changes the fields first
 * and then calls start, refresh or go to make it decide again. Outcomes are read from the
 * location, the current branch and the page stacks: the root stack holds full-screen pages and one
 * shell entry, while each tab keeps its own pages in a branch stack.
 */
#include "app/shell/app_routes.h"
#include "core/router/app_router.h"
#include "support/await.h"

#include <QAbstractItemModelTester>
#include <QTest>

using tavrin::test::await;

class AppRouterTest : public QObject {
    Q_OBJECT

    AuthStateKind m_state = AuthStateKind::Initial;
    // Read by the router through a callback, like the state above, so a change takes effect at its
    // next decision.
    bool m_tv = false;

    // Builds a router that has not been started; the test picks the state and makes the first call
    // itself.
    std::unique_ptr<AppRouter> makeRouter()
    {
        // Both callbacks capture this, so the router must not outlive the test object; every test
        // holds it in a local.
        auto router = std::make_unique<AppRouter>(
            AppRoutes::table(), [this] { return m_state; }, [this] { return m_tv; });
        // Watches the root stack for broken model signals and reports them as test failures. It is
        // a child of the router and is deleted along with it.
        new QAbstractItemModelTester(
            router->rootStack(), QAbstractItemModelTester::FailureReportingMode::QtTest, router.get());
        return router;
    }

    // Flattens a stack to readable paths, bottom page first. The shell entry is shown by a marker
    // instead of a path, so a test can tell the tab area from a full-screen page.
    static QStringList paths(const PageStackModel* stack)
    {
        QStringList out;
        for (const auto& page : stack->pages()) {
            out.append(page.shell ? QString("<shell>") : page.match.path);
        }
        return out;
    }

private slots:
    // Runs before every test function. One test object serves them all, so a state left by one
    // test would otherwise leak into the next.
    void init()
    {
        m_state = AuthStateKind::Initial;
        m_tv = false;
    }

    void splashWaitsThenFollowsTheAuthenticationState()
    {
        auto router = makeRouter();
        router->start();
        // While the state is undecided the splash location is kept, both at the start and after a
        // refresh in the loading state.
        QCOMPARE(router->location(), QString("/"));

        m_state = AuthStateKind::Loading;
        router->refresh();
        QCOMPARE(router->location(), QString("/"));

        m_state = AuthStateKind::Authenticated;
        router->refresh();
        QCOMPARE(router->location(), QString("/home"));
        QCOMPARE(router->currentBranch(), 0);
        QCOMPARE(paths(router->rootStack()), QStringList{"<shell>"});

        m_state = AuthStateKind::Unauthenticated;
        // Signing out replaces the shell on the root stack instead of covering it, so no signed-in
        // page stays underneath the login page.
        router->refresh();
        QCOMPARE(router->location(), QString("/login"));
        QCOMPARE(paths(router->rootStack()), QStringList{"/login"});
    }

    void signedOutTvStartLandsOnPairWithPhone()
    {
        m_tv = true;
        m_state = AuthStateKind::Unauthenticated;
        auto router = makeRouter();
        router->start();
        QCOMPARE(router->location(), QString("/tv-pair"));
        // A signed-out TV may still open the login page, and its query survives. Playback needs a
        // signed-in viewer, so the next call ends at the pairing page.
        router->go("/login?impersonate=x");
        QCOMPARE(router->location(), QString("/login?impersonate=x"));
        router->go("/playback?contentId=1");
        QCOMPARE(router->location(), QString("/tv-pair"));
    }

    void tabsKeepTheirStacks()
    {
        m_state = AuthStateKind::Authenticated;
        auto router = makeRouter();
        // Going straight to a nested page also builds its parents, so there are three pages in
        // branch 3 and something to pop back to.
        router->go("/series/s1/season/2");
        QCOMPARE(router->currentBranch(), 3);
        QCOMPARE(paths(router->branchStack(3)), (QStringList{"/series", "/series/s1", "/series/s1/season/2"}));
        QVERIFY(router->canPop());

        // Switching tabs leaves the series stack alone: coming back shows the season page again,
        // not the first page of the tab.
        router->goBranch(0);
        QCOMPARE(router->location(), QString("/home"));
        router->goBranch(3);
        QCOMPARE(router->location(), QString("/series/s1/season/2"));
        // The tab already shown returns to its first page.
        router->goBranch(3);
        QCOMPARE(router->location(), QString("/series"));
        QVERIFY(!router->canPop());
    }

    void historyAliasesOpenTheHistoryTab()
    {
        m_state = AuthStateKind::Authenticated;
        auto router = makeRouter();
        for (const char* alias : {"/history", "/home/history"}) {
            // Starts each round from home; otherwise the second alias could pass just because the
            // history page was still showing from the first.
            router->go("/home");
            router->go(alias);
            QCOMPARE(router->location(), QString("/favorites/history"));
            QCOMPARE(router->currentBranch(), 4);
        }
    }

    // A sign-in that lands on profile selection while the redirect already showed it must
    // not build the page (and load its profiles) twice.
    void goingWhereTheAppIsKeepsThePage()
    {
        m_state = AuthStateKind::AuthenticatedNoProfile;
        auto router = makeRouter();
        router->go("/profiles");
        // The key tells page instances apart. An equal key after the second call means the page
        // was kept, which an equal path alone would not prove.
        const quint64 profilesKey = router->topPage()->key;
        router->go("/profiles");
        QCOMPARE(router->topPage()->key, profilesKey);
        QCOMPARE(paths(router->rootStack()), QStringList{"/profiles"});

        // Once another location has come between, the same path gives a new page with a new key.
        router->go("/profiles/new");
        router->go("/profiles");
        QVERIFY(router->topPage()->key != profilesKey);
    }

    void pushAndPopReturnToTheSamePage()
    {
        m_state = AuthStateKind::Authenticated;
        auto router = makeRouter();
        router->go("/home");
        const quint64 homeKey = router->topPage()->key;

        // The movie belongs to another tab, so the push moves from branch 0 to branch 2. The
        // location keeps the escaped form, while the path parameter is decoded to "m 1".
        router->push("/movies/m%201");
        QCOMPARE(router->location(), QString("/movies/m%201"));
        QCOMPARE(router->currentBranch(), 2);
        QCOMPARE(router->topPage()->match.pathParameters.value("id"), QString("m 1"));

        // Playback lies outside the tabs and is stacked over the shell, so popping it uncovers the
        // movie page unchanged.
        router->push("/playback?contentId=m%201");
        QCOMPARE(paths(router->rootStack()), (QStringList{"<shell>", "/playback"}));
        router->pop();
        QCOMPARE(router->location(), QString("/movies/m%201"));
        // Popping the movie also undoes the switch of tab, and the key shows that it is the
        // original home page.
        router->pop();
        QCOMPARE(router->location(), QString("/home"));
        QCOMPARE(router->currentBranch(), 0);
        QCOMPARE(router->topPage()->key, homeKey);
        QVERIFY(!router->canPop());
        router->pop(); // nothing to pop: stays
        QCOMPARE(router->location(), QString("/home"));
    }

    void pushForResultCompletesWhenThePageCloses()
    {
        m_state = AuthStateKind::Authenticated;
        auto router = makeRouter();
        router->go("/home");

        auto popped = router->pushForResult("/settings/devices");
        // The value given to pop is what the waiting caller receives.
        router->pop(QVariant(42));
        QCOMPARE(await(std::move(popped)).toInt(), 42);

        // Replacing the page hands the waiter on; a sign-out closes it without a result.
        auto replaced = router->pushForResult("/playback?contentId=e1&contentType=episode");
        router->replaceTop("/playback?contentId=e2&contentType=episode");
        QCOMPARE(router->location(), QString("/playback?contentId=e2&contentType=episode"));
        // Still the shell and one playback page: the replacement did not add a third entry.
        QCOMPARE(router->rootStack()->count(), 2);
        m_state = AuthStateKind::Unauthenticated;
        router->refresh();
        // An invalid value is how the waiter learns that the page closed without a result.
        QVERIFY(!await(std::move(replaced)).isValid());
        QCOMPARE(router->location(), QString("/login"));
    }

    void signedInViewerMayVisitPushedForgotPassword()
    {
        m_state = AuthStateKind::Authenticated;
        auto router = makeRouter();
        router->go("/settings");
        // Being pushed is what lets a signed-in viewer stay here, and the refresh shows that this
        // is remembered when the redirect is decided again. Reaching the same path with go does
        // not count as pushed and leads home.
        router->push("/forgot-password");
        QCOMPARE(router->location(), QString("/forgot-password"));
        router->refresh();
        QCOMPARE(router->location(), QString("/forgot-password"));
        router->go("/forgot-password");
        QCOMPARE(router->location(), QString("/home"));
    }

    void unknownLocationShowsTheErrorPage()
    {
        m_state = AuthStateKind::Authenticated;
        auto router = makeRouter();
        router->go("/nowhere?x=1");
        QVERIFY(router->topPage());
        // The message quotes the whole requested location, query included. The error page is no
        // dead end: the next go works as usual.
        QCOMPARE(router->topPage()->error, QString("no routes for location: /nowhere?x=1"));
        router->go("/home");
        QCOMPARE(router->location(), QString("/home"));
    }
};

QTEST_GUILESS_MAIN(AppRouterTest)
#include "tst_app_router.moc"
