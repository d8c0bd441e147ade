// The playlist form's controller over the real holder, the fake cloud and the real
// router: refusals, the exact requests of a save and a test, and editing without ever
// seeing a stored credential.

#include "core/widgets/forms/form_field.h"
#include "features/playlists/presentation/playlist_form_controller.h"
#include "playlist_pages_fixture.h"

#include <QAbstractItemModelTester>
#include <QTest>

using tavrin::test::FakeResponse;

namespace {

// Members of the derived part are destroyed before those of the base, so the controller goes
// before the inherited router, cloud and holder it works with. The form is null until open() has
// run, which fill() relies on.
struct FormFixture : PlaylistPagesFixture {
    std::unique_ptr<PlaylistFormController> form;

    // The form as its route opens it: over the playlists page.
    PlaylistFormController& open(const QString& id = {})
    {
        // Pushed before the controller exists, so closed() is false from the start and turns true
        // when the page gives up its place. An empty id leads to the add route, "p1" to
        // "/settings/playlists/p1".
        router.push(id.isEmpty() ? QStringLiteral("/settings/playlists/new") : "/settings/playlists/" + id);
        // A second open() destroys the previous controller, and a reference returned earlier
        // dangles from then on.
        form = std::make_unique<PlaylistFormController>(services());
        // The form is the tester's parent and deletes it. From here on the tester watches the
        // source type model's signals and reports an inconsistency as a test failure.
        new QAbstractItemModelTester(
            form->sourceTypes(), QAbstractItemModelTester::FailureReportingMode::QtTest, form.get());
        // Set after the tester is attached, so a change that loading the record makes to the
        // source types is watched too.
        form->setPlaylistId(id);
        return *form;
    }

    // Sets the three values a save depends on and leaves credentials, guide address and fetch
    // headers as they are, so a test can type those before or after.
    void fill(const QString& name, PlaylistSourceType type, const QString& url)
    {
        form->name()->setText(name);
        form->setSourceType(type);
        form->serverUrl()->setText(url);
    }

    // Judged by the route alone: a finished save ends on the list's address, while an open form
    // still stands at "/new" or at its id.
    bool closed() const { return router.location() == QStringLiteral("/settings/playlists"); }
};

// An inactive Xtream playlist with an address, a guide and a User-Agent. No referer is inserted,
// which is why the edit test expects that field to be empty.
QJsonObject storedXtream()
{
    QJsonObject record = PlaylistsCloud::record("p1", "xtream", false, "Home");
    record.insert("serverUrl", "http://panel.example:8080");
    record.insert("epgUrl", "http://panel.example/epg.xml");
    record.insert("fetchUserAgent", "VLC/3.0");
    return record;
}

} // namespace

// Each test function builds its own FormFixture, so requests, notices and typed text do not carry
// over from one to the next.
class TestPlaylistFormController : public QObject {
    Q_OBJECT

private slots:
    // An empty error column means the field must show no error. The single-fault rows therefore
    // also prove that one field's refusal does not spill over to the other two.
    void refusedInputSendsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("epg");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("urlError");
        QTest::addColumn<QString>("epgError");
        const QString ok = "http://panel.example";
        QTest::newRow("blank name") << "   " << ok << ""
                                    << "Please name this playlist"
                                    << ""
                                    << "";
        // One character over the longest accepted name.
        QTest::newRow("name of 101") << QString(101, 'n') << ok << ""
                                     << "Too long"
                                     << ""
                                     << "";
        QTest::newRow("no url") << "Home"
                                << "  "
                                << ""
                                << ""
                                << "Please enter a URL"
                                << "";
        // The scheme is compared case-sensitively, so an address that differs in nothing but its
        // capitals is refused.
        QTest::newRow("upper-case scheme") << "Home"
                                           << "HTTP://panel.example"
                                           << ""
                                           << ""
                                           << "Must start with http:// or https://"
                                           << "";
        QTest::newRow("other scheme") << "Home"
                                      << "ftp://panel.example"
                                      << ""
                                      << ""
                                      << "Must start with http:// or https://"
                                      << "";
        QTest::newRow("guide of another scheme") << "Home" << ok << "file:///epg.xml"
                                                 << ""
                                                 << ""
                                                 << "Must start with http:// or https://";
        // Three faults at once must give three errors at once: the check does not stop at the
        // first refusal.
        QTest::newRow("everything") << ""
                                    << ""
                                    << "x"
                                    << "Please name this playlist"
                                    << "Please enter a URL"
                                    << "Must start with http:// or https://";
    }
    void refusedInputSendsNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, epg);
        FormFixture f;
        f.load({});
        // Forgets the requests of the load, so that the empty list expected at the end speaks for
        // opening and submitting the form alone.
        f.cloud.clearRequests();
        auto& form = f.open();
        f.fill(name, PlaylistSourceType::M3u, url);
        form.epgUrl()->setText(epg);
        form.submit();
        // QTEST compares with the named column of the current row, which is why the three expected
        // errors are not fetched above.
        QTEST(form.name()->error(), "nameError");
        QTEST(form.serverUrl()->error(), "urlError");
        QTEST(form.epgUrl()->error(), "epgError");
        // Read straight after submit() without waiting: a refusal is decided within the call,
        // before the form ever counts as saving.
        QVERIFY(!form.saving());
        QVERIFY(f.cloud.requests().isEmpty());
        QVERIFY(!f.closed());
    }

    // The rows share one input and differ in the type. Name, addresses and referer arrive trimmed,
    // while the user name and password keep their blanks. "activate" is true although the test
    // never switches it on, so that is the default of an add page.
    void createSendsTheExactBody_data()
    {
        QTest::addColumn<PlaylistSourceType>("type");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("xtream") << PlaylistSourceType::Xtream
                                << QJsonObject{{"name", "Home"}, {"sourceType", "xtream"},
                                       {"serverUrl", "http://panel.example"}, {"username", " viewer "},
                                       {"password", " secret"}, {"epgUrl", "http://panel.example/epg.xml"},
                                       {"fetchReferer", "http://panel.example/"}, {"activate", true}};
        QTest::newRow("m3u") << PlaylistSourceType::M3u
                             << QJsonObject{{"name", "Home"}, {"sourceType", "m3u"},
                                    {"serverUrl", "http://panel.example"}, {"epgUrl", "http://panel.example/epg.xml"},
                                    {"fetchReferer", "http://panel.example/"}, {"activate", true}};
        QTest::newRow("xmltv") << PlaylistSourceType::Xmltv
                               << QJsonObject{{"name", "Home"}, {"sourceType", "xmltv"},
                                      {"serverUrl", "http://panel.example"}, {"epgUrl", "http://panel.example/epg.xml"},
                                      {"fetchReferer", "http://panel.example/"}, {"activate", true}};
    }
    void createSendsTheExactBody()
    {
        QFETCH(PlaylistSourceType, type);
        QFETCH(QJsonObject, body);
        FormFixture f;
        f.load({});
        auto& form = f.open();
        // Credentials typed while Xtream was selected stay out of the other kinds' bodies.
        form.username()->setText(" viewer ");
        form.password()->setText(" secret");
        f.fill("  Home ", type, " http://panel.example ");
        form.epgUrl()->setText(" http://panel.example/epg.xml ");
        // Nothing but blanks, so the expected bodies have no "fetchUserAgent" key. An edit
        // differs: there a cleared field is sent as an empty string.
        form.fetchUserAgent()->setText("   ");
        form.fetchReferer()->setText(" http://panel.example/ ");
        // Both follow from the chosen type, so they are read after fill() has set it.
        QCOMPARE(form.showsCredentials(), type == PlaylistSourceType::Xtream);
        QCOMPARE(form.urlLabel(), type == PlaylistSourceType::Xtream ? "Server URL" : "Playlist URL");
        form.submit();
        // The flag is up as soon as submit() returns. The answer needs the event loop, hence the
        // waiting check on the next line.
        QVERIFY(form.saving());
        QTRY_VERIFY(f.closed());
        // Whole objects are compared, so a surplus key, such as a password in the M3U body, fails
        // just as a missing one does.
        QCOMPARE(f.lastBody("POST", "/playlists"), body);
        // Read without waiting: the holder must already list the new playlist when the form is
        // seen to have closed.
        QCOMPARE(f.cubit.state().playlists.size(), 1);
    }

    void editNeverShowsStoredCredentialsAndKeepsThem()
    {
        FormFixture f;
        // The second record is the active one, so the edited playlist is inactive and its switch
        // has to start off.
        f.load({storedXtream(), PlaylistsCloud::record("p2", "m3u", true)});
        auto& form = f.open("p1");
        QVERIFY(form.editing());
        QCOMPARE(form.name()->text(), QStringLiteral("Home"));
        QCOMPARE(form.serverUrl()->text(), QStringLiteral("http://panel.example:8080"));
        QCOMPARE(form.epgUrl()->text(), QStringLiteral("http://panel.example/epg.xml"));
        QCOMPARE(form.fetchUserAgent()->text(), QStringLiteral("VLC/3.0"));
        QCOMPARE(form.fetchReferer()->text(), QString());
        QVERIFY(!form.makeActive());
        QCOMPARE(form.username()->text(), QString());
        QCOMPARE(form.password()->text(), QString());
        // The fields are empty although the playlist is an Xtream one. These two flags let the
        // page say that an empty field means "keep what is stored".
        QVERIFY(form.keepsStoredUsername() && form.keepsStoredPassword());

        // A later state of the holder leaves what the viewer typed alone.
        form.name()->setText("Renamed");
        tavrin::test::await(f.cubit.loadAsync(true));
        QCOMPARE(form.name()->text(), QStringLiteral("Renamed"));

        // Clears a value the cloud has stored. In the expected body it becomes an empty string,
        // because leaving the key out would not say that the viewer removed it.
        form.epgUrl()->setText("  ");
        form.submit();
        QTRY_VERIFY(f.closed());
        // There is no "username" or "password" key: untouched credentials are left out rather than
        // sent empty. There is no "activate" key either, as activation is a request of its own on
        // an edit.
        QCOMPARE(f.lastBody("PATCH", "/playlists/p1"),
            (QJsonObject{{"name", "Renamed"}, {"sourceType", "xtream"}, {"serverUrl", "http://panel.example:8080"},
                {"epgUrl", ""}, {"fetchUserAgent", "VLC/3.0"}, {"fetchReferer", ""}}));
        QCOMPARE(f.requests("POST", "/playlists/p1/activate"), 0);
    }

    // On an edit the switch costs a second request, and the order counts: the playlist gets its
    // new values first and becomes active afterwards.
    void makeActiveOnAnInactivePlaylistActivatesAfterTheUpdate()
    {
        FormFixture f;
        f.load({storedXtream(), PlaylistsCloud::record("p2", "m3u", true)});
        f.cloud.clearRequests();
        auto& form = f.open("p1");
        form.setMakeActive(true);
        form.submit();
        QTRY_VERIFY(f.closed());
        QStringList writes;
        for (const auto& request : f.cloud.requests()) {
            // Reads are skipped, so a reload of the list between or after the writes does not
            // disturb the comparison.
            if (request.method != "GET" && request.apiPath.startsWith("/playlists")) {
                writes.append(request.method + " " + request.apiPath);
            }
        }
        // Compares the first two writes and ignores later ones. If there were fewer than two,
        // mid() would return a shorter list and the comparison would fail.
        QCOMPARE(writes.mid(0, 2), (QStringList{"PATCH /playlists/p1", "POST /playlists/p1/activate"}));
    }

    // Switching off just means that no activation is sent. The playlist that was active stays
    // active, and the holder still has an active one after the save.
    void switchingMakeActiveOffNeverDeactivates()
    {
        FormFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true)});
        auto& form = f.open("p1");
        QVERIFY(form.makeActive());
        // A valid address is typed so that the save cannot be refused on its account.
        form.serverUrl()->setText("https://list.example/a.m3u");
        form.setMakeActive(false);
        form.submit();
        QTRY_VERIFY(f.closed());
        QCOMPARE(f.requests("POST", "/playlists/p1/activate"), 0);
        QVERIFY(f.cubit.state().active().has_value());
    }

    // An id the holder does not list is treated like no id: the form is not editing, and its save
    // creates a playlist with POST instead of patching "gone".
    void unknownIdOpensAnAddPage()
    {
        FormFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true)});
        auto& form = f.open("gone");
        QVERIFY(!form.editing());
        f.fill("Other", PlaylistSourceType::M3u, "https://list.example/a.m3u");
        form.submit();
        QTRY_VERIFY(f.closed());
        QCOMPARE(f.requests("POST", "/playlists"), 1);
    }

    void editedPlaylistDeletedElsewhereTurnsIntoAnAddPage()
    {
        FormFixture f;
        f.load({storedXtream(), PlaylistsCloud::record("p2", "m3u", true)});
        auto& form = f.open("p1");
        form.name()->setText("Typed");
        // Index 0 is p1, the first record given to load(). It is removed from the fake cloud's
        // list behind the form's back, and the reload below brings the news to the holder.
        f.playlists.playlists.removeAt(0);
        tavrin::test::await(f.cubit.loadAsync(true));
        QVERIFY(!form.editing());
        // With the record gone there is no stored password left to keep, so an empty field no
        // longer stands for one.
        QVERIFY(!form.keepsStoredPassword());
        QCOMPARE(form.name()->text(), QStringLiteral("Typed"));
        // Nothing but the name was typed. The address filled in from the lost record must still be
        // in its field, otherwise this save would be refused for a missing URL.
        form.submit();
        QTRY_VERIFY(f.closed());
        QCOMPARE(f.requests("POST", "/playlists"), 1);
        QCOMPARE(f.requests("PATCH", "/playlists/p1"), 0);
    }

    void failedSaveKeepsThePageAndItsValues()
    {
        FormFixture f;
        f.load({});
        // Replaces the fake cloud's normal answer to a create with a refusal that carries its own
        // sentence.
        f.cloud.on("POST", "/playlists",
            FakeResponse::json(QJsonObject{{"message", "Playlist limit reached"}, {"errorCode", "LIMIT"}}, 409));
        auto& form = f.open();
        f.fill("Home", PlaylistSourceType::M3u, "http://panel.example");
        form.submit();
        // Waits for the flag to drop, since a failed save has no page change to wait for. The
        // cloud's sentence is then shown as it came.
        QTRY_VERIFY(!form.saving());
        QCOMPARE(f.prompts.texts(), QStringList{"Playlist limit reached"});
        QCOMPARE(form.name()->text(), QStringLiteral("Home"));
        QVERIFY(!f.closed());
    }

    void testUsesTheTypedOrTheStoredCredentials()
    {
        FormFixture f;
        f.load({storedXtream()});
        // The two test routes answer in opposite ways, so the notice as well as the request shows
        // which of them was used.
        f.cloud.on("POST", "/playlists/p1/test", FakeResponse::json(QJsonObject{{"ok", true}}));
        f.cloud.on("POST", "/playlists/test",
            FakeResponse::json(QJsonObject{{"ok", false}, {"message", "Xtream login failed."}}));
        auto& form = f.open("p1");

        // Both credential fields empty: the cloud tests what it stores.
        form.testConnection();
        // Raised within the call. busy() must cover a running test too, not just a save.
        QVERIFY(form.testing() && form.busy());
        QTRY_VERIFY(!form.testing());
        QCOMPARE(f.requests("POST", "/playlists/p1/test"), 1);
        QCOMPARE(f.prompts.notices.last().text, QStringLiteral("Connection OK"));
        QCOMPARE(f.prompts.notices.last().tone, NoticeTone::Success);

        // Only one credential: refused before anything is sent.
        form.username()->setText("viewer");
        form.testConnection();
        // Read without waiting: half a pair of credentials is refused within the call, so no test
        // ever starts.
        QVERIFY(!form.testing());
        QCOMPARE(f.prompts.notices.last().text,
            QStringLiteral("For Xtream, enter username and password, or leave "
                           "both blank when editing to test what is already saved."));

        form.username()->setText(" viewer ");
        form.password()->setText(" secret");
        form.testConnection();
        QTRY_VERIFY(!form.testing());
        // With both credentials typed, the route without an id is used and the form's values go
        // along. The user name is trimmed and the password is not. The empty referer is left out,
        // and so is the name, which a test does not need.
        QCOMPARE(f.lastBody("POST", "/playlists/test"),
            (QJsonObject{{"sourceType", "xtream"}, {"serverUrl", "http://panel.example:8080"}, {"username", "viewer"},
                {"password", " secret"}, {"epgUrl", "http://panel.example/epg.xml"}, {"fetchUserAgent", "VLC/3.0"}}));
        // The tone follows the "ok" flag in the body, which is false here although the request
        // itself was answered.
        QCOMPARE(f.prompts.notices.last().tone, NoticeTone::Failure);
        QCOMPARE(f.prompts.notices.last().text, QStringLiteral("Xtream login failed."));
    }

    void testRefusesABadAddressFirst()
    {
        FormFixture f;
        f.load({});
        f.cloud.clearRequests();
        auto& form = f.open();
        f.fill("Home", PlaylistSourceType::M3u, "panel.example");
        form.testConnection();
        // The whole list of notices is compared, so a second notice would fail the test as well.
        QCOMPARE(f.prompts.texts(), QStringList{"Must start with http:// or https://"});
        QVERIFY(f.cloud.requests().isEmpty());
    }

    // What a field refuses never reaches the cloud: a save shows it under its field, a
    // connection test as a notice.
    void aLineBreakInASentFieldIsNeverSent_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("User-Agent") << "fetchUserAgent";
        QTest::newRow("Referer") << "fetchReferer";
        QTest::newRow("user name") << "username";
        QTest::newRow("guide") << "epgUrl";
    }
    void aLineBreakInASentFieldIsNeverSent()
    {
        QFETCH(QString, field);
        FormFixture f;
        f.load({});
        f.cloud.clearRequests();
        auto& form = f.open();
        f.fill("Home", PlaylistSourceType::Xtream, "http://panel.example");
        form.username()->setText("viewer");
        form.password()->setText("secret");
        // The column holds a property name of the controller. A misspelt one gives a null pointer,
        // which the next line catches before it is used.
        auto* typed = form.property(qPrintable(field)).value<FormField*>();
        QVERIFY(typed);
        // Begins as a valid address, so the guide and referer rules have no other reason to refuse
        // it than the line break.
        typed->setText("http://panel.example/\r\nX-Injected: 1");
        const QString refusal = QStringLiteral("Remove line breaks and control characters");
        form.testConnection();
        QCOMPARE(f.prompts.texts(), QStringList{refusal});
        // Submitted after the notices were compared, because the save reports the same refusal in
        // another place: under the field.
        form.submit();
        QCOMPARE(typed->error(), refusal);
        QVERIFY(!form.saving() && !form.testing());
        QVERIFY(f.cloud.requests().isEmpty());
    }

    // Text over the limit is shortened as it is set, without an error: 513 characters become 512,
    // and 2049 become 2048.
    void fetchHeadersAreCutAtTheirLimits()
    {
        FormFixture f;
        auto& form = f.open();
        form.fetchUserAgent()->setText(QString(513, 'a'));
        form.fetchReferer()->setText(QString(2049, 'r'));
        QCOMPARE(form.fetchUserAgent()->text().size(), 512);
        QCOMPARE(form.fetchReferer()->text().size(), 2048);
    }
};

// The controller needs an event loop for its requests but no window, so the test runs without a
// GUI application.
QTEST_GUILESS_MAIN(TestPlaylistFormController)
#include "tst_playlist_form_controller.moc"
