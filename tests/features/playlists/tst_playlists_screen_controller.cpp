// The playlists page's controller over the real holder, the fake cloud and the real
// router: what the rows show, and each row and page action with its notices.

#include "features/playlists/presentation/playlists_screen_controller.h"
#include "playlist_pages_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using tavrin::test::FakeResponse;
using tavrin::test::waitUntil;
using Tone = NoticeTone;

namespace {

// Lays the counts over a probe reply: keys already present are replaced, the rest stay. The reply
// is taken by value, so the caller's object changes only when the result is assigned back.
QJsonObject withCounts(QJsonObject probe, const QJsonObject& counts)
{
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        probe.insert(it.key(), it.value());
    }
    return probe;
}

// Holds the page in a pointer so that a test can close it while the cloud, router and playlist
// holder of the base live on. As a member of the derived struct it is destroyed before those base
// objects.
struct ScreenFixture : PlaylistPagesFixture {
    std::unique_ptr<PlaylistsScreenController> screen;

    // Call this before role() or rowActions(), which read through the controller. The model tester
    // reports broken row signals or indexes as test failures, and being a child of the controller
    // it goes away with it.
    PlaylistsScreenController& open()
    {
        screen = std::make_unique<PlaylistsScreenController>(services());
        new QAbstractItemModelTester(
            screen->playlists(), QAbstractItemModelTester::FailureReportingMode::QtTest, screen.get());
        return *screen;
    }

    QVariant role(int row, PlaylistTilesModel::Role role) const
    {
        const auto* model = screen->playlists();
        return model->data(model->index(row), role);
    }

    // Gives null when the role holds no action model, so the row must exist before the result is
    // dereferenced.
    ActionListModel* rowActions(int row) const
    {
        return role(row, PlaylistTilesModel::RowActionsRole).value<ActionListModel*>();
    }
};

// Keeps the order of the rows, so comparing the result checks the sequence of the actions as well
// as their presence.
QStringList idsOf(const ActionListModel& actions)
{
    QStringList ids;
    for (const PageAction& action : actions.rows()) {
        ids.append(action.id);
    }
    return ids;
}

} // namespace

// Slots build their own fixture, so notices, questions and the route start fresh. Tests that look
// at the exact traffic clear the recorded requests after load(), leaving what the page itself
// caused.
class TestPlaylistsScreenController : public QObject {
    Q_OBJECT

private slots:
    void bodyFollowsTheHolder()
    {
        ScreenFixture f;
        // Holding the reply keeps the request open long enough for the Loading view to be seen.
        f.cloud.hold("GET", "/playlists");
        auto& screen = f.open();
        // A list that was never asked for counts as Empty, not as Loading.
        QCOMPARE(screen.view(), ViewCase::Empty);

        screen.retry();
        QTRY_COMPARE(screen.view(), ViewCase::Loading);
        // The client's own retries of the list meet the same refusal.
        const auto refusal = FakeResponse::json(QJsonObject{{"message", "Request failed"}}, 500);
        // Installed before the held request is answered; in the other order a retry could run into
        // the old hold and the Error view would not come.
        f.cloud.on("GET", "/playlists", refusal);
        f.cloud.answerAllHeld(refusal);
        QTRY_COMPARE(screen.view(), ViewCase::Error);
        QCOMPARE(screen.errorText(), QStringLiteral("Request failed"));

        // Reads the fixture's list at request time, so records put there later appear in the next
        // reply.
        f.cloud.on("GET", "/playlists", [&f](const auto&) { return FakeResponse::json(f.playlists.playlists); });
        f.load({PlaylistsCloud::record("p1", "m3u", true)});
        QCOMPARE(screen.view(), ViewCase::Content);
        QVERIFY(screen.hasActive());
    }

    void everyPlaylistIsListedWithItsStats()
    {
        ScreenFixture f;
        // Three kinds are listed, but only p1 and p2 are probed below, which leaves the third row
        // without a summary.
        f.load({PlaylistsCloud::record("p1", "xtream", true, "Home"), PlaylistsCloud::record("p2", "m3u"),
            PlaylistsCloud::record("p3", "xmltv")});
        auto& screen = f.open();
        // The gaps are deliberate: live has both counts, movies have only categories and series
        // have only items, so the three forms of a chip are covered.
        f.playlists.probeAnswer = withCounts(f.playlists.probeAnswer,
            {{"liveItemCount", 1200}, {"liveCategoryCount", 14}, {"vodCategoryCount", 9}, {"seriesItemCount", 40}});
        // The probes run on the shared holder rather than through the page, which shows that the
        // rows follow the holder's state whoever changed it.
        tavrin::test::await(f.cubit.probeCatalogAsync("p1"));
        // Changed only after p1's probe has finished. This answer succeeds without any counts, so
        // p2 ends up with a hint instead of chips.
        f.playlists.probeAnswer = QJsonObject{{"ok", true}};
        tavrin::test::await(f.cubit.probeCatalogAsync("p2"));

        QCOMPARE(screen.playlists()->rowCount(), 3);
        QCOMPARE(f.role(0, PlaylistTilesModel::NameRole).toString(), QStringLiteral("Home"));
        QVERIFY(f.role(0, PlaylistTilesModel::IsActiveRole).toBool());
        QVERIFY(!idsOf(*f.rowActions(0)).contains("switchTo"));
        QVERIFY(idsOf(*f.rowActions(1)).contains("switchTo"));
        QCOMPARE(
            f.role(0, PlaylistTilesModel::KindAndAddressRole).toString(), QStringLiteral("Xtream · panel.example"));
        QCOMPARE(f.role(0, PlaylistTilesModel::CredentialsLineRole).toString(),
            QStringLiteral("Saved login: username ✓ · password ✓"));
        QCOMPARE(
            f.role(0, PlaylistTilesModel::SummaryRole).value<PlaylistCatalogSummary>(), PlaylistCatalogSummary::Counts);
        // With both counts the chip reads "1200 · 14 categories". With categories alone, 9 takes
        // the first place and the bare word follows; with items alone, 40 stands by itself.
        QCOMPARE(f.role(0, PlaylistTilesModel::StatChipsRole).toStringList(),
            (QStringList{"Live · 1200  ·  14 categories", "Movies · 9  ·  categories", "Series · 40"}));

        // The M3U row shows an empty credentials line, while the Xtream row above tells which
        // parts of the login are saved.
        QCOMPARE(f.role(1, PlaylistTilesModel::CredentialsLineRole).toString(), QString());
        QCOMPARE(f.role(1, PlaylistTilesModel::IconNameRole).toString(), QStringLiteral("playlist_play"));
        QCOMPARE(f.role(1, PlaylistTilesModel::StatChipsRole).toStringList(), QStringList());
        QVERIFY(f.role(1, PlaylistTilesModel::SummaryHintRole).toString().startsWith("M3U sources are only checked"));
        QCOMPARE(
            f.role(2, PlaylistTilesModel::SummaryRole).value<PlaylistCatalogSummary>(), PlaylistCatalogSummary::None);
    }

    void activateSwitchesRunsTheReloadHookOnceAndGoesHome()
    {
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true), PlaylistsCloud::record("p2", "m3u", false, "Travel")});
        auto& screen = f.open();
        // Attached after load(), so what it counts comes from the activation.
        QSignalSpy raised(&f.catalogNotifier, &CatalogRefreshNotifier::generationChanged);

        // Opening a row that is not active switches to it; on the active row the same call opens
        // the editor instead.
        screen.openRow("p2");
        QTRY_COMPARE(f.router.location(), QStringLiteral("/home"));
        QCOMPARE(f.requests("POST", "/playlists/p2/activate"), 1);
        // Exactly one raise matters: a second one would make listeners reload twice for a single
        // switch.
        QCOMPARE(raised.size(), 1);
        QCOMPARE(f.sync.profileCacheInvalidations, 1);
        QCOMPARE(f.content.previewInvalidations, 1);
        QCOMPARE(f.prompts.texts(), QStringList{"Switched to \"Travel\""});
        QVERIFY(f.cubit.state().active()->id == "p2");
    }

    void theSettingsSectionLoadsOnlyANeverLoadedListAndOffersNoEditOrDelete()
    {
        ScreenFixture f;
        // Fills the cloud's list without load(), so the holder has not loaded anything when the
        // section starts.
        f.playlists.playlists = QJsonArray{PlaylistsCloud::record("p1", "m3u", true), PlaylistsCloud::record("p2")};
        PlaylistsScreenController section(f.services());
        // Set before componentComplete(), the order in which QML also does it, so the section
        // knows its role when it decides whether to load.
        section.setProperty("settingsSection", true);
        section.componentComplete();
        QTRY_COMPARE(section.playlists()->rowCount(), 2);
        QCOMPARE(f.requests("GET", "/playlists"), 1);
        QCOMPARE(section.autoRefreshLabel(), QStringLiteral("Off"));
        // Does the work of ScreenFixture::role() for a controller that the fixture does not own.
        const auto actionsOf = [&section](int row) {
            const auto* model = section.playlists();
            return idsOf(*model->data(model->index(row), PlaylistTilesModel::RowActionsRole).value<ActionListModel*>());
        };
        // The full page would add edit and delete at the end. Switching is missing here for
        // another reason: row 0 is already active.
        QCOMPARE(actionsOf(0), (QStringList{"test", "reloadCatalog"}));
        QCOMPARE(actionsOf(1), (QStringList{"switchTo", "test", "reloadCatalog"}));

        PlaylistsScreenController again(f.services());
        again.setProperty("settingsSection", true);
        again.componentComplete();
        // The second section shares the holder, so its rows are there at once without waiting, and
        // the request count stays at 1.
        QCOMPARE(again.playlists()->rowCount(), 2);
        QCOMPARE(f.requests("GET", "/playlists"), 1);
    }

    void theSettingsSectionReportsASuccessfulReloadFromHomeWhenTheSettingAllows_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QStringList>("notices");
        // "Connection OK" is expected in both rows because it comes from the later connection
        // test, not from the reload. It marks the point by which a reload notice would have
        // appeared.
        QTest::newRow("notices on") << "true" << QStringList{"Home: OK", "Connection OK"};
        QTest::newRow("notices off") << "false" << QStringList{"Connection OK"};
    }
    void theSettingsSectionReportsASuccessfulReloadFromHomeWhenTheSettingAllows()
    {
        QFETCH(QString, preference);
        QFETCH(QStringList, notices);
        ScreenFixture f;
        f.store.set("notif_playlist_reload", preference);
        f.load({PlaylistsCloud::record("p1", "m3u", true, "Home")});
        // An empty sentence from the cloud is replaced by "OK" behind the playlist's name, giving
        // "Home: OK".
        f.playlists.probeAnswer = QJsonObject{{"ok", true}, {"message", ""}};
        f.cloud.on("POST", "/playlists/p1/test", FakeResponse::json(QJsonObject{{"ok", true}}));
        PlaylistsScreenController section(f.services());
        section.setProperty("settingsSection", true);
        section.componentComplete();
        section.reloadCatalog("p1");
        QTRY_COMPARE(f.router.location(), QStringLiteral("/home"));
        QTRY_COMPARE(f.requests("POST", "/playlists/p1/probe-catalog"), 1);
        // A later test's notice comes after whatever the reload had to say.
        section.testConnection("p1");
        // Waiting for the size alone would let an unwanted reload notice pass in the "off" row,
        // where one notice is expected; comparing the texts catches it.
        QTRY_COMPARE(f.prompts.texts().size(), notices.size());
        QCOMPARE(f.prompts.texts(), notices);
    }

    void rowTapOnTheActivePlaylistEditsIt()
    {
        ScreenFixture f;
        // The slash in the id must reach the route as %2F, or the router would see one more
        // segment.
        f.load({PlaylistsCloud::record("a/b", "m3u", true)});
        // Forgets the traffic of load(), so the empty list below proves that opening the editor
        // asks the cloud nothing.
        f.cloud.clearRequests();
        auto& screen = f.open();
        screen.openRow("a/b");
        QCOMPARE(f.router.location(), QStringLiteral("/settings/playlists/a%2Fb"));
        QVERIFY(f.cloud.requests().isEmpty());
    }

    void failedActivationShowsTheResolvedMessageAndStays()
    {
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true), PlaylistsCloud::record("p2", "m3u")});
        // The empty 404 has no text of its own, so the notice shows the sentence the repository
        // supplies.
        f.cloud.on("POST", "/playlists/*/activate", FakeResponse::empty(404));
        auto& screen = f.open();
        screen.activate("p2");
        QTRY_COMPARE(f.prompts.texts(), QStringList{"Playlist not found"});
        QCOMPARE(f.router.location(), QStringLiteral("/settings/playlists"));
        // The counter starts at 0; staying there means that a failed switch makes nobody reload
        // the catalogue.
        QCOMPARE(f.catalogNotifier.generation(), 0);
    }

    void xtreamReloadForcesTheRefreshThenProbesAndShowsProgress()
    {
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "xtream", true, "Home")});
        f.cloud.clearRequests();
        // Stops the reload in its first step, so the running state can be examined before the
        // probe begins.
        f.cloud.hold("POST", "/playlists/*/refresh-catalog");
        auto& screen = f.open();

        screen.reloadCatalog("p1");
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        QVERIFY(screen.catalogWorkRunning());
        QVERIFY(f.role(0, PlaylistTilesModel::CatalogBusyRole).toBool());
        QCOMPARE(f.role(0, PlaylistTilesModel::SummaryRole).value<PlaylistCatalogSummary>(),
            PlaylistCatalogSummary::Checking);
        // The page keeps running while the cloud imports: the counter moves on.
        QTRY_VERIFY(screen.catalogWorkSeconds() >= 1);

        f.cloud.answerAllHeld(FakeResponse::json(f.playlists.refreshAnswer));
        QTRY_COMPARE(f.router.location(), QStringLiteral("/home"));
        // Checked without waiting: by the time the router is home, the work must already be marked
        // as finished.
        QVERIFY(!screen.catalogWorkRunning());
        QStringList order;
        for (const auto& request : f.cloud.requests()) {
            // Leaves out requests for the list itself, whose number and timing are not the subject
            // here.
            if (request.apiPath.startsWith("/playlists/p1/")) {
                // The question mark is added in either case, so the probe, which has no query,
                // ends in a bare one.
                order.append(request.apiPath + "?" + request.query.toString());
            }
        }
        QCOMPARE(order, (QStringList{"/playlists/p1/refresh-catalog?force=1", "/playlists/p1/probe-catalog?"}));
        QCOMPARE(f.catalogNotifier.generation(), 1);
        // A reload started by hand also stores the time that belongs to the automatic refresh.
        QVERIFY(f.store.contains("last_catalog_auto_refresh_at_ms"));
    }

    void eachRowOffersItsActionsAndRunsTheChosenOne()
    {
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "xtream", true, "Home"), PlaylistsCloud::record("p2", "m3u")});
        f.cloud.hold("POST", "/playlists/*/refresh-catalog");
        f.open();
        // These pointers are kept across the reload on purpose: the row has to update its action
        // model in place, since a new one would leave a menu that is already open holding a stale
        // pointer.
        ActionListModel* active = f.rowActions(0);
        ActionListModel* other = f.rowActions(1);
        QVERIFY(active && other);
        new QAbstractItemModelTester(active, QAbstractItemModelTester::FailureReportingMode::QtTest, active);
        // The active playlist offers no switch to itself.
        QCOMPARE(idsOf(*active), (QStringList{"test", "reloadCatalog", "edit", "delete"}));
        QCOMPARE(idsOf(*other), (QStringList{"switchTo", "test", "reloadCatalog", "edit", "delete"}));
        // Delete stands last and is the one marked as destructive here.
        QVERIFY(active->rows().last().destructive);

        // The reload spins on its own row while the import runs; the row keeps its model.
        active->trigger("reloadCatalog");
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        QCOMPARE(f.rowActions(0), active);
        // The reload sits at index 1 in this list but at index 2 in the other, because switchTo
        // comes first there.
        QVERIFY(active->rows().at(1).busy);
        QVERIFY(!other->rows().at(2).busy);

        // The import of p1 is still held at this point, so a running reload must not block
        // switching on another row.
        other->trigger("switchTo");
        QTRY_COMPARE(f.requests("POST", "/playlists/p2/activate"), 1);
    }

    void pageActionsRunTheirWork()
    {
        ScreenFixture f;
        // Nothing has been loaded, so the page's own actions must be offered even without a
        // playlist.
        auto& screen = f.open();
        QCOMPARE(idsOf(*screen.actions()),
            (QStringList{"addPlaylist", "refreshList", "reloadActiveCatalog", "autoRefresh"}));
        QSignalSpy picker(&screen, &PlaylistsScreenController::autoRefreshRequested);
        // The controller only asks for the picker by a signal; showing it is left to whoever
        // listens.
        screen.actions()->trigger("autoRefresh");
        QCOMPARE(picker.count(), 1);
        screen.actions()->trigger("addPlaylist");
        QTRY_COMPARE(f.router.location(), QStringLiteral("/settings/playlists/new"));
        // An action the page does not list does nothing.
        screen.actions()->trigger("nothing");
        // Still 1 from the earlier trigger, so the unknown id did not fall through to another
        // action.
        QCOMPARE(picker.count(), 1);
    }

    void m3uReloadOnlyProbes()
    {
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true)});
        auto& screen = f.open();
        // Finds the playlist through the holder's active record, with no id passed in.
        screen.reloadActiveCatalog();
        QTRY_COMPARE(f.router.location(), QStringLiteral("/home"));
        // The forced refresh belongs to Xtream sources; for M3U the probe alone is enough to
        // finish the reload and go home.
        QCOMPARE(f.requests("POST", "/playlists/p1/refresh-catalog"), 0);
        QCOMPARE(f.requests("POST", "/playlists/p1/probe-catalog"), 1);
    }

    void failedProbeIsReportedInRedWhateverThePreference_data()
    {
        QTest::addColumn<QString>("preference");
        // Both rows expect the same result: the preference silences a successful reload, never a
        // failed one.
        QTest::newRow("notices on") << "true";
        QTest::newRow("notices off") << "false";
    }
    void failedProbeIsReportedInRedWhateverThePreference()
    {
        QFETCH(QString, preference);
        ScreenFixture f;
        f.store.set("notif_playlist_reload", preference);
        f.load({PlaylistsCloud::record("p1", "m3u", true, "Home")});
        // With no sentence from the cloud, the notice falls back to "Probe failed" behind the
        // playlist's name.
        f.playlists.probeAnswer = QJsonObject{{"ok", false}, {"message", ""}};
        auto& screen = f.open();
        screen.reloadCatalog("p1");
        QTRY_COMPARE(f.prompts.notices.size(), 1);
        QCOMPARE(f.prompts.notices.first().text, QStringLiteral("Home: Probe failed"));
        QCOMPARE(f.prompts.notices.first().tone, Tone::Failure);
        QCOMPARE(f.router.location(), QStringLiteral("/settings/playlists"));
        // After a failed probe the page stays open and listeners are not told to reload.
        QCOMPARE(f.catalogNotifier.generation(), 0);
        // The row keeps its own wording, which differs from the notice, so the failure stays
        // visible in the list as well.
        QCOMPARE(f.role(0, PlaylistTilesModel::SummaryErrorRole).toString(), QStringLiteral("Catalogue check failed"));
    }

    void reloadWithoutActivePlaylistSaysSo()
    {
        ScreenFixture f;
        auto& screen = f.open();
        screen.reloadActiveCatalog();
        // Compared without waiting, since the answer is known from the state and needs no request.
        QCOMPARE(f.prompts.texts(), QStringList{"No active playlist to probe."});
    }

    void deleteAsksFirst_data()
    {
        // An optional tells three outcomes apart: true, false and no value for a dialog closed
        // without a choice. The last counts as a refusal.
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<int>("deletions");
        QTest::newRow("confirmed") << std::optional(true) << 1;
        QTest::newRow("refused") << std::optional(false) << 0;
        QTest::newRow("dismissed") << std::optional<bool>() << 0;
    }
    void deleteAsksFirst()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(int, deletions);
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true, "Home"), PlaylistsCloud::record("p2", "m3u")});
        // Parks the question until release(), which leaves time to check that nothing is deleted
        // while it is still open.
        f.prompts.holdAnswers = true;
        f.prompts.answer = answer;
        auto& screen = f.open();

        screen.deletePlaylist("p1");
        QCOMPARE(f.prompts.questions.size(), 1);
        QCOMPARE(f.prompts.questions.first().title, QStringLiteral("Delete \"Home\"?"));
        QCOMPARE(f.prompts.questions.first().confirmLabel, QStringLiteral("Delete"));
        QVERIFY(f.prompts.questions.first().destructive);
        QCOMPARE(f.requests("DELETE", "/playlists/p1"), 0);

        f.prompts.release();
        QTRY_COMPARE(f.prompts.answered, 1);
        // A confirmed deletion takes the list from two rows to one, and waiting for that ensures
        // the request has been made before it is counted. After a refusal there is no change to
        // wait for.
        if (deletions) {
            QTRY_COMPARE(screen.playlists()->rowCount(), 1);
        }
        QCOMPARE(f.requests("DELETE", "/playlists/p1"), deletions);
        // A deletion that worked is not announced; the vanished row is the feedback.
        QVERIFY(f.prompts.notices.isEmpty());
    }

    void savedConnectionTestReportsItsOutcome_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<NoticeTone>("tone");
        // The sentence is empty in this row and absent in the next, and both fall back to a fixed
        // text chosen by the ok flag. A sentence from the cloud takes precedence, as the last row
        // shows.
        QTest::newRow("success without sentence")
            << QJsonObject{{"ok", true}, {"message", ""}} << "Connection OK" << Tone::Success;
        QTest::newRow("failure without sentence") << QJsonObject{{"ok", false}} << "Request failed" << Tone::Failure;
        QTest::newRow("cloud sentence") << QJsonObject{{"ok", true}, {"message", "Xtream login succeeded."}}
                                        << "Xtream login succeeded." << Tone::Success;
    }
    void savedConnectionTestReportsItsOutcome()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, notice);
        QFETCH(NoticeTone, tone);
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "xtream", true)});
        f.cloud.on("POST", "/playlists/p1/test", FakeResponse::json(answer));
        auto& screen = f.open();
        screen.testConnection("p1");
        QTRY_COMPARE(f.prompts.notices.size(), 1);
        QCOMPARE(f.prompts.notices.first().text, notice);
        QCOMPARE(f.prompts.notices.first().tone, tone);
    }

    void closedPageReportsNothing()
    {
        ScreenFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true), PlaylistsCloud::record("p2", "m3u")});
        f.cloud.hold("POST", "/playlists/*/activate");
        auto& screen = f.open();
        screen.activate("p2");
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        // Destroys the controller while its activation is still waiting for the reply, so the rest
        // of that work must not touch the page.
        f.screen.reset();
        // Changed before the reply is released, so a list fetched after the activation already
        // shows p2 as active.
        f.playlists.playlists = {PlaylistsCloud::record("p1", "m3u"), PlaylistsCloud::record("p2", "m3u", true)};
        f.cloud.answerAllHeld(FakeResponse::json(PlaylistsCloud::record("p2", "m3u", true)));
        // The holder outlives the page and completes the switch. Waiting for it gives the checks
        // below their meaning, as before this point there would be nothing to report anyway.
        QTRY_VERIFY(f.cubit.state().active() && f.cubit.state().active()->id == "p2");
        QVERIFY(f.prompts.notices.isEmpty());
        QCOMPARE(f.router.location(), QStringLiteral("/settings/playlists"));
        QCOMPARE(f.catalogNotifier.generation(), 0);
    }

    void addReloadsTheListWhenTheAddPageCloses()
    {
        ScreenFixture f;
        f.load({});
        auto& screen = f.open();
        screen.addPlaylist();
        QCOMPARE(f.router.location(), QStringLiteral("/settings/playlists/new"));
        // Stands for a playlist saved on the add page: the cloud knows it, the loaded list does
        // not yet.
        f.playlists.playlists = {PlaylistsCloud::record("p1", "m3u", true)};
        // Leaving the add page is the sole trigger here; the test never asks the screen to
        // refresh.
        f.router.pop();
        QTRY_COMPARE(screen.playlists()->rowCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPlaylistsScreenController)
#include "tst_playlists_screen_controller.moc"
