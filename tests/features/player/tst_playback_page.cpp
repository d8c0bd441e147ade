// The playback page offscreen, driven by real key and mouse events: its loading,
// playing and failure views, the controls and their keys in the desktop and TV
// layouts, the menus and the video size choice.

#include "features/player/domain/playback_track.h"
#include "features/player/playback_page_fixture.h"
#include "support/await.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

const QString kMovie = QStringLiteral("/playback?contentId=m1&contentType=movie&startPosition=0");

// The size is set for video tracks alone. The tests select by kind and id, so ids need to be
// unique just within one kind.
PlaybackTrack track(PlaybackTrack::Kind kind, int id, const QString& language, bool selected = false)
{
    PlaybackTrack made;
    made.kind = kind;
    made.id = id;
    made.language = language;
    made.selected = selected;
    if (kind == PlaybackTrack::Kind::Video) {
        made.width = 1280;
        made.height = 720;
    }
    return made;
}

} // namespace

// Every test builds its own fixture, so storage, router and fake engines start fresh and the order
// of the tests does not matter. The fake engine is moved by hand: a test reports position,
// duration or playing state, sends real input, and then reads what reached the engine, the
// controller or the router.
class PlaybackPageTest : public QObject {
    Q_OBJECT

    // A two-hour movie that plays, shown with its controls up.
    static void openPlayingMovie(PlaybackPageFixture& f, GalleryTier tier = GalleryTier::Wide)
    {
        f.addMovie("m1", "Big Buck Bunny", "https://media.test/m1.mp4");
        // The film and the engine's behaviour have to be in place before open(), which sets off
        // the lookup and the start.
        f.playersPlay();
        // A failed QVERIFY returns from this helper alone, not from the test that called it. That
        // is why callers check currentTestFailed() before they dereference the player.
        QVERIFY(f.open(kMovie, tier));
        QTRY_VERIFY(f.shows("playerControls"));
        QVERIFY(f.player());
        QTRY_VERIFY(f.player()->isPlaying());
        // The length gives seeks their upper bound: a forward skip near the end stops at 2 h.
        f.player()->reportDuration(2h);
    }

private slots:
    // Leaves out playersPlay(), so the engine stays opened but silent until the test reports
    // playing itself. That splits the start into two states that can be checked one after the
    // other.
    void loadingThenPlayingWithTheTitleAndTheControls()
    {
        PlaybackPageFixture f;
        f.addMovie("m1", "Big Buck Bunny", "https://media.test/m1.mp4");
        // The player opens but has not started yet.
        QVERIFY(f.open(kMovie));
        QTRY_VERIFY(f.player());
        QVERIFY(f.shows("playbackLoadingView"));
        QVERIFY(!f.shows("playerControls"));
        QVERIFY(!f.shows("playbackFailureView"));

        f.player()->reportDuration(2h);
        // This report ends the loading state; opening the engine alone did not.
        f.player()->reportPlaying(true);
        QTRY_VERIFY(f.shows("playerControls"));
        QVERIFY(!f.shows("playbackLoadingView"));
        QCOMPARE(f.item("playerTitle")->property("text").toString(), QString("Big Buck Bunny"));
        QCOMPARE(f.player()->opened.first().toString(), QString("https://media.test/m1.mp4"));
        QVERIFY(f.keepAwake->awake);
        // The video item draws the page's player.
        QCOMPARE(f.item("playbackVideo")->property("player").value<QObject*>(), f.player());
    }

    void desktopKeysPlayPauseSeekVolumeAndFullScreen()
    {
        PlaybackPageFixture f;
        // Stored and awaited before the page opens, so the controller finds 15 s when it loads its
        // settings.
        await(f.storage.setPlaybackSeekSeconds(15));
        openPlayingMovie(f);
        if (QTest::currentTestFailed()) {
            return;
        }
        FakePlaybackEngine& player = *f.player();
        player.reportPosition(60s);
        PlaybackController& controller = *f.controller();
        // The interval is loaded asynchronously. A seek sent before it arrives could use another
        // step and miss the numbers below.
        QTRY_COMPARE(controller.seekIntervalSeconds(), 15);

        f.key(Qt::Key_Space);
        QTRY_VERIFY(!player.isPlaying());
        QCOMPARE(f.item("playPauseButton")->property("icon").toString(), QString("play_arrow"));
        QVERIFY(!f.keepAwake->awake);
        f.key(Qt::Key_K);
        QTRY_VERIFY(player.isPlaying());
        player.reportDuration(2h);

        f.key(Qt::Key_Right);
        // From 60 s one step of 15 s gives 75 s. The test then reports 75 s itself, so that Left
        // starts from there and returns to 60 s.
        QTRY_COMPARE(player.seeks.last(), std::chrono::microseconds(75s));
        player.reportPosition(75s);
        f.key(Qt::Key_Left);
        QTRY_COMPARE(player.seeks.last(), std::chrono::microseconds(60s));

        const double before = controller.transport()->volume();
        f.key(Qt::Key_Down);
        // Down lowers the volume by 0.05, so 1.0 would become 0.95. QTest compares doubles with a
        // small tolerance, so rounding in the subtraction does not matter.
        QTRY_COMPARE(controller.transport()->volume(), before - 0.05);
        f.key(Qt::Key_M);
        QVERIFY(controller.transport()->isMuted());
        // Muting has to reach the engine as a volume of exactly 0, not just set the flag on the
        // transport.
        QVERIFY(player.volume == 0.0);

        f.key(Qt::Key_F);
        // The controller's flag changes within the key press, while the window follows later. So
        // the flag is checked directly and the window's visibility is waited for.
        QVERIFY(controller.isFullScreen());
        QTRY_COMPARE(f.window()->visibility(), QWindow::FullScreen);
        // Escape leaves full screen first, then the page, back to where it was opened from.
        f.key(Qt::Key_Escape);
        QVERIFY(!controller.isFullScreen());
        QTRY_VERIFY(f.window()->visibility() != QWindow::FullScreen);
        // The first Escape must be used up by full screen: the route is still the playback page,
        // and the second press goes to /movies/m1.
        QVERIFY(f.router.location().startsWith("/playback"));
        f.key(Qt::Key_Escape);
        QCOMPARE(f.router.location(), QString("/movies/m1"));
    }

    void theTransportButtonsWorkByPointer()
    {
        PlaybackPageFixture f;
        openPlayingMovie(f);
        if (QTest::currentTestFailed()) {
            return;
        }
        FakePlaybackEngine& player = *f.player();
        player.reportPosition(12s);

        f.click("skipBack30Button");
        // 12 s minus 30 s would be -18 s, so the seek is clamped to the start.
        QTRY_COMPARE(player.seeks.last(), std::chrono::microseconds(0s));
        player.reportPosition(7190s);
        f.click("skipForward30Button");
        // 7190 s plus 30 s would be 7220 s, so the seek is clamped to the reported length of 7200
        // s.
        QTRY_COMPARE(player.seeks.last(), std::chrono::microseconds(2h));
        player.reportPosition(60s);
        f.click("skipForward10Button");
        QTRY_COMPARE(player.seeks.last(), std::chrono::microseconds(70s));

        f.click("playPauseButton");
        QTRY_VERIFY(!player.isPlaying());
        f.click("playPauseButton");
        QTRY_VERIFY(player.isPlaying());
        player.reportDuration(2h);

        f.click("fullscreenButton");
        QVERIFY(f.controller()->isFullScreen());
        // A double click on the picture switches full screen too.
        QTRY_COMPARE(f.window()->visibility(), QWindow::FullScreen);
        QTest::mouseDClick(f.window(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        // The double click toggles the same state as the button, so the window had to be in full
        // screen before it; the toggle then turns it off.
        QTRY_VERIFY(!f.controller()->isFullScreen());

        f.click("playerBackButton");
        QCOMPARE(f.router.location(), QString("/movies/m1"));
    }

    void fullScreenEndsWithThePage()
    {
        PlaybackPageFixture f;
        openPlayingMovie(f);
        if (QTest::currentTestFailed()) {
            return;
        }
        f.key(Qt::Key_F);
        QTRY_COMPARE(f.window()->visibility(), QWindow::FullScreen);
        // Destroys the page without any key or button, so the window must be restored by the
        // page's own teardown. Otherwise the rest of the app would stay in full screen.
        delete f.item("playbackScreen");
        QTRY_VERIFY(f.window()->visibility() != QWindow::FullScreen);
    }

    void theControlsHideAndComeBackOnAKeyOrThePointer()
    {
        PlaybackPageFixture f;
        openPlayingMovie(f);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The controls hide a few seconds after the last input. The 10 s limit leaves a slow
        // machine room beyond the 5 s default.
        QTRY_VERIFY_WITH_TIMEOUT(!f.shows("playerControls"), 10'000);
        QCOMPARE(f.item("playbackPointerArea")->cursor().shape(), Qt::BlankCursor);

        f.key(Qt::Key_Up);
        QTRY_VERIFY(f.shows("playerControls"));
        QCOMPARE(f.item("playbackPointerArea")->cursor().shape(), Qt::ArrowCursor);

        QTRY_VERIFY_WITH_TIMEOUT(!f.shows("playerControls"), 10'000);
        // Two moves to different points make sure the pointer really changes place, even if it
        // already stood at the first point.
        QTest::mouseMove(f.window(), QPoint(400, 300));
        QTest::mouseMove(f.window(), QPoint(420, 320));
        QTRY_VERIFY(f.shows("playerControls"));
    }

    void theMenusListTheMediasTracksAndApplyAPick()
    {
        PlaybackPageFixture f;
        openPlayingMovie(f);
        if (QTest::currentTestFailed()) {
            return;
        }
        FakePlaybackEngine& player = *f.player();
        // Two audio tracks make the audio menu usable, and the lack of subtitle tracks keeps the
        // other one disabled. The English track is marked selected, which sets where the keys
        // start in the menu.
        player.reportTracks({track(PlaybackTrack::Kind::Video, 1, "", true),
            track(PlaybackTrack::Kind::Audio, 1, "eng", true), track(PlaybackTrack::Kind::Audio, 2, "fre")});
        QTRY_VERIFY(f.item("audioMenuButton")->isEnabled());
        // Nothing to choose: drawn disabled, opens nothing.
        QVERIFY(!f.item("subtitleMenuButton")->isEnabled());

        f.click("audioMenuButton");
        // Three rows are the "Auto" entry plus the two audio tracks.
        QTRY_COMPARE(itemsNamed(f.window(), "playerMenuRow").size(), 3);
        QStringList labels;
        for (QQuickItem* row : itemsNamed(f.window(), "playerMenuRow")) {
            labels.append(row->property("label").toString());
        }
        QCOMPARE(labels.first(), QString("Auto"));
        QCOMPARE(labels.size(), 3);
        // The keys start on the current track; Down and Enter pick the next one.
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Return);
        // The rows are Auto, track 1 and track 2. From the current track 1, Down goes to track 2,
        // and the engine is told the kind and the id, "audio 2".
        QTRY_COMPARE(player.trackSelections.last(), QString("audio 2"));
        QTRY_COMPARE(itemsNamed(f.window(), "playerMenuRow").size(), 0);

        f.click("speedMenuButton");
        QTRY_COMPARE(itemsNamed(f.window(), "playerMenuRow").size(), 7);
        QQuickItem* fastest = itemsNamed(f.window(), "playerMenuRow").last();
        // A row can exist before it is laid out. The click point is computed from its size and
        // place, so the test waits for a real height first.
        QTRY_VERIFY(fastest->isVisible() && fastest->height() > 0);
        const QPointF at = fastest->mapToScene(QPointF(fastest->width() / 2, fastest->height() / 2));
        QTest::mouseClick(f.window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        // The last of the seven rows is the fastest speed, 2x. A new speed at the end of the list
        // changes both the count above and this value.
        QTRY_COMPARE(player.rate(), 2.0);
    }

    void theVideoSizeSheetAppliesAndStoresTheChoice()
    {
        PlaybackPageFixture f;
        openPlayingMovie(f);
        if (QTest::currentTestFailed()) {
            return;
        }
        f.click("videoSizeButton");
        // Accepts either sign that the panel is open, the sheet itself or its tiles; the tile
        // count on the next step is the real condition.
        QTRY_VERIFY(f.shows("videoGeometrySheet") || !itemsNamed(f.window(), "alignTile").isEmpty());
        QTRY_COMPARE(itemsNamed(f.window(), "scaleTile").size(), 6);
        QVERIFY(itemsNamed(f.window(), "scaleTile").first()->property("selected").toBool());

        // Tiles are picked by position: index 1 is Cover here and index 3 of the alignment tiles
        // is left. Reordering the tiles means changing these indexes.
        QQuickItem* fill = itemsNamed(f.window(), "scaleTile").at(1);
        QTest::mouseClick(f.window(), Qt::LeftButton, Qt::NoModifier,
            fill->mapToScene(QPointF(fill->width() / 2, fill->height() / 2)).toPoint());
        QTRY_COMPARE(f.controller()->videoFit(), VideoGeometry::Fit::Cover);
        // The choice is written to storage after the click returns, so it is read again until it
        // appears.
        QTRY_COMPARE(await(f.storage.getPlaybackVideoFit()), QString("cover"));

        f.click("playerVideoSettingsButton");
        QTRY_COMPARE(itemsNamed(f.window(), "alignTile").size(), 5);
        QQuickItem* left = itemsNamed(f.window(), "alignTile").at(3);
        QTRY_VERIFY(left->isVisible());
        QTest::mouseClick(f.window(), Qt::LeftButton, Qt::NoModifier,
            left->mapToScene(QPointF(left->width() / 2, left->height() / 2)).toPoint());
        QTRY_COMPARE(await(f.storage.getPlaybackVideoAlignment()), QString("left"));
        // Storing the alignment must leave the stored fit alone, as the two are saved separately.
        QCOMPARE(await(f.storage.getPlaybackVideoFit()), QString("cover"));
    }

    void aStreamThatWillNotPlayShowsTheFailureViewWithTheAddressMasked()
    {
        PlaybackPageFixture f;
        // The address carries a secret in two places, a path segment and the query, so masking one
        // of them is not enough.
        f.addMovie("m1", "Clip", "https://provider.test/movie/viewer/s3cretpass/9.mp4?token=abc123");
        f.engines.onOpen = [](FakePlaybackEngine& engine, const QUrl&) {
            engine.openFailure = QStringLiteral("HTTP error 404 Not Found");
        };
        QVERIFY(f.open(kMovie));
        QTRY_VERIFY_WITH_TIMEOUT(f.shows("playbackFailureView"), 20'000);
        QVERIFY(!f.shows("playerControls"));
        const QString shown = f.item("playbackStreamUrl")->property("text").toString();
        QVERIFY2(!shown.contains("s3cretpass") && !shown.contains("abc123"), qPrintable(shown));
        // The scheme and host stay readable, so a viewer can still tell which server failed.
        QVERIFY(shown.startsWith("https://provider.test/"));

        f.click("copyStreamUrlButton");
        // The clipboard gets the text as shown, already masked, not the full address.
        QCOMPARE(f.clipboard->text(), shown);
        QTRY_VERIFY(f.item("copyStreamUrlButton")->property("label").toString() == "Copied!");
    }

    // The route names no content, so there is nothing to open: the failure view comes up without
    // an engine ever being created, and the address and its copy button stay hidden.
    void anUnknownTitleShowsTheFailureViewWithoutAnAddress()
    {
        PlaybackPageFixture f;
        QVERIFY(f.open("/playback"));
        QTRY_VERIFY(f.shows("playbackFailureView"));
        QVERIFY(!f.shows("playbackStreamUrl"));
        QVERIFY(!f.shows("copyStreamUrlButton"));
        QCOMPARE(f.engines.createdCount(), 0);
    }

    void closingThePageMidStartLeavesNothingRunning()
    {
        auto f = std::make_unique<PlaybackPageFixture>();
        f->addMovie("m1", "Clip", "https://media.test/m1.mp4");
        QVERIFY(f->open(kMovie));
        QTRY_VERIFY(f->player());
        // A QPointer turns null when its object is destroyed, which makes it possible to see the
        // engine go after the page is deleted.
        QPointer<FakePlaybackEngine> player = f->player();
        delete f->item("playbackScreen");
        // The engine may be destroyed a little after the page, so this waits instead of checking
        // at once.
        QTRY_VERIFY(!player);
        QVERIFY(!f->keepAwake->awake);
    }

    void tvRemoteKeysOnly()
    {
        PlaybackPageFixture f;
        openPlayingMovie(f, GalleryTier::Tv);
        if (QTest::currentTestFailed()) {
            return;
        }
        FakePlaybackEngine& player = *f.player();
        player.reportPosition(60s);
        PlaybackController& controller = *f.controller();
        // Counts requests to leave, so the test can tell a Back that just hides the controls from
        // one that closes the page.
        QSignalSpy leaves(&controller, &PlaybackController::leaveRequested);

        // The controls are up with the focus on play/pause: the arrows move it, Enter presses.
        QTRY_COMPARE(f.gallery.fixture().focusedName(), QString("playPauseButtonFocus"));
        f.key(Qt::Key_Return);
        QTRY_VERIFY(!player.isPlaying());
        f.key(Qt::Key_Right);
        QTRY_COMPARE(f.gallery.fixture().focusedName(), QString("skipForward30ButtonFocus"));
        // With the controls up, Right moves the focus and must not seek as well.
        QVERIFY(player.seeks.isEmpty());

        // Back hides the controls; then left and right seek, and Back leaves.
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!f.shows("playerControls"));
        QCOMPARE(leaves.count(), 0);
        f.key(Qt::Key_Right);
        QTRY_COMPARE(player.seeks.size(), 1);
        // One step from 60 s gives 70 s. This test stores no seek interval, so the step is 10 s
        // and not the 15 s of the desktop test.
        QCOMPARE(player.seeks.last(), std::chrono::microseconds(70s));
        f.key(Qt::Key_Return);
        QTRY_VERIFY(f.shows("playerControls"));
        // Bringing the controls back puts the focus on play/pause again, not on the skip button
        // where it was when they were hidden.
        QTRY_COMPARE(f.gallery.fixture().focusedName(), QString("playPauseButtonFocus"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!f.shows("playerControls"));
        f.key(Qt::Key_Escape);
        // Of the three Back presses, two hid the controls and just the last one asked to leave.
        QCOMPARE(leaves.count(), 1);
    }

    void tvMenusOpenAsAPickerWorkedByTheRemote()
    {
        PlaybackPageFixture f;
        openPlayingMovie(f, GalleryTier::Tv);
        if (QTest::currentTestFailed()) {
            return;
        }
        FakePlaybackEngine& player = *f.player();
        // Puts the focus on the button directly, so the test does not depend on how many arrow
        // presses lead there.
        f.item("speedMenuButtonFocus")->forceActiveFocus(Qt::TabFocusReason);
        f.key(Qt::Key_Return);
        QTRY_VERIFY(f.shows("playerMenuPicker") || itemsNamed(f.window(), "playerMenuRow").size() == 7);
        QTRY_COMPARE(itemsNamed(f.window(), "playerMenuRow").size(), 7);
        // Starts on "Normal"; one down is 1.25x.
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Return);
        QTRY_COMPARE(player.rate(), 1.25);
        // The picker has to be gone before it is opened a second time, or the rows counted below
        // could be left over from the first one.
        QTRY_COMPARE(itemsNamed(f.window(), "playerMenuRow").size(), 0);

        // Closing the picker without a pick changes nothing; the page stays.
        QSignalSpy leaves(f.controller(), &PlaybackController::leaveRequested);
        f.item("speedMenuButtonFocus")->forceActiveFocus(Qt::TabFocusReason);
        f.key(Qt::Key_Return);
        QTRY_COMPARE(itemsNamed(f.window(), "playerMenuRow").size(), 7);
        // With the picker open, Back belongs to the picker: it closes, the speed stays at 1.25,
        // and no request to leave reaches the page.
        f.key(Qt::Key_Escape);
        QTRY_COMPARE(itemsNamed(f.window(), "playerMenuRow").size(), 0);
        QCOMPARE(player.rate(), 1.25);
        QCOMPARE(leaves.count(), 0);
    }
};

QTEST_MAIN(PlaybackPageTest)
#include "tst_playback_page.moc"
