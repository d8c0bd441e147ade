// The playback page's views in the three layouts and both languages, written as PNGs
// under <build>/screenshots for people to look at: loading, playing with the controls
// up, a menu open, the video size panel, the failure view, and an episode's skip and
// up-next prompts.

#include "features/player/domain/playback_track.h"
#include "features/player/playback_page_fixture.h"

#include <QFileInfo>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

// The id m1 has to match the one views() passes to addMovie, because the page looks the title up
// by the contentId in its route.
const QString kMovie = QStringLiteral("/playback?contentId=m1&contentType=movie&startPosition=0");
// The prompt views open this route. The season that views() adds has to hold e-2 with a later
// episode after it, since those views wait for hasNextEpisode() before they go on.
const QString kEpisode
    = QStringLiteral("/playback?contentId=e-2&contentType=episode&startPosition=0&seriesId=s1&seriesTmdbId=4607");

// Gives a picture size to video tracks alone; other kinds get 0 by 0. Ids may repeat across kinds,
// as Video 1, Audio 1 and Subtitle 1 do in views(), so a track is told apart by kind and id
// together.
PlaybackTrack track(PlaybackTrack::Kind kind, int id, const QString& language, bool selected)
{
    PlaybackTrack made;
    made.kind = kind;
    made.id = id;
    made.language = language;
    made.selected = selected;
    made.width = kind == PlaybackTrack::Kind::Video ? 1920 : 0;
    made.height = kind == PlaybackTrack::Kind::Video ? 1080 : 0;
    return made;
}

} // namespace

class PlaybackGalleryTest : public QObject {
    Q_OBJECT

private slots:
    // Crosses 7 views with 3 layouts and 2 languages, which gives 42 rows. A new view name needs
    // its own branch in views(), or it is captured as a plain playing page.
    void views_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (const char* view : {"loading", "playing", "menu", "video-size", "failure", "skip-prompt", "up-next"}) {
            for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
                for (const char* language : {"en", "ar"}) {
                    QTest::addRow("%s-%s-%s", view, qPrintable(GalleryWindow::nameOf(tier)), language)
                        << QString::fromLatin1(view) << tier << QString::fromLatin1(language);
                }
            }
        }
    }
    // Sets up the fakes before the page opens, waits until the wanted view is up, feeds the fake
    // engine by hand and then captures the window. A failed check returns at once, so a half-built
    // view is not captured.
    void views()
    {
        QFETCH(QString, view);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        PlaybackPageFixture f;
        const QString prompt = view == "skip-prompt" ? "skipPromptButton" : view == "up-next" ? "upNextButton" : "";
        if (!prompt.isEmpty()) {
            f.addSeason(3);
            // The intro runs from 30 to 95 s. The answer must be registered before open(), as the
            // page asks for it while it starts.
            f.cloud.on("GET", "/tmdb/skip-segments",
                FakeResponse::json(QByteArray(R"({"data":{"intro":{"startSeconds":30,"endSeconds":95}}})")));
        } else if (view == "failure") {
            f.addMovie("m1", "Big Buck Bunny", "http://provider.example:8080/movie/viewer/secret/1842.mkv");
            // The hook makes an engine fail as it opens, whichever address it is given, so trying
            // another format does not help and the start ends in the failure view.
            f.engines.onOpen = [](FakePlaybackEngine& engine, const QUrl&) {
                engine.openFailure = QStringLiteral("HTTP error 404 Not Found");
            };
        } else {
            f.addMovie("m1", "Big Buck Bunny", "https://media.example/big-buck-bunny.mp4");
        }
        // Without playersPlay() the engine opens but does not start, which keeps the loading view
        // up long enough to capture.
        if (view != "loading" && view != "failure") {
            f.playersPlay();
        }
        QVERIFY(f.open(prompt.isEmpty() ? kMovie : kEpisode, tier, language));

        if (view == "loading") {
            QTRY_VERIFY(f.shows("playbackLoadingView"));
        } else if (view == "failure") {
            // The wait is longer than the 5 s default because the start may try several formats
            // before it gives up.
            QTRY_VERIFY_WITH_TIMEOUT(f.shows("playbackFailureView"), 20'000);
        } else {
            QTRY_VERIFY(f.shows("playerControls"));
            // Taken once the controls show, because the engine is created during the start and the
            // pointer may be null before that.
            FakePlaybackEngine& player = *f.player();
            // Two audio tracks give the audio menu something to choose from, which the menu view
            // needs to open it.
            player.reportTracks({track(PlaybackTrack::Kind::Video, 1, "", true),
                track(PlaybackTrack::Kind::Audio, 1, "eng", true), track(PlaybackTrack::Kind::Audio, 2, "ara", false),
                track(PlaybackTrack::Kind::Subtitle, 1, "ara", false)});
            player.reportDuration(5'400s);
            player.reportPosition(754s);
            if (tier == GalleryTier::Tv) {
                f.item("playPauseButtonFocus")->forceActiveFocus(Qt::TabFocusReason);
            }
            if (view == "menu") {
                f.item("audioMenuButtonFocus")->forceActiveFocus(Qt::TabFocusReason);
                QTest::keyClick(f.window(), Qt::Key_Return);
                QTRY_VERIFY(!itemsNamed(f.window(), "playerMenuRow").isEmpty());
            } else if (!prompt.isEmpty()) {
                // The segments and the season arrive asynchronously. The position is reported
                // after both are in, so that the prompt is worked out from complete data.
                QTRY_VERIFY(f.controller()->skipPrompt()->hasSegments());
                QTRY_VERIFY(f.controller()->episodes()->hasNextEpisode());
                f.controller()->controls()->setHeld(true);
                // Replaces the 5400 s reported above. Position 41 s falls inside the 30 to 95 s
                // intro and brings up the skip prompt; 1393 s is 7 s before the 1400 s end and
                // brings up the next episode.
                player.reportDuration(1'400s);
                player.reportPosition(view == "skip-prompt" ? 41s : 1'393s);
                QTRY_VERIFY(f.shows(prompt));
                if (tier == GalleryTier::Tv) {
                    // On TV the prompt has to take the focus itself, so that the remote can press
                    // it without moving there first.
                    QTRY_COMPARE(f.gallery.fixture().focusedName(), prompt);
                }
            } else if (view == "video-size") {
                f.item("videoSizeButtonFocus")->forceActiveFocus(Qt::TabFocusReason);
                QTest::keyClick(f.window(), Qt::Key_Return);
                // The panel is built from different items on TV, rows instead of tiles, so the
                // name to wait for depends on the layout.
                QTRY_VERIFY(!itemsNamed(f.window(), tier == GalleryTier::Tv ? "tvAlignRow" : "alignTile").isEmpty());
            }
        }
        const QString path = f.gallery.capture("playback-" + view);
        QVERIFY(!path.isEmpty());
        // A path alone does not prove that a picture was written, so an empty file fails too.
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(PlaybackGalleryTest)
#include "tst_playback_gallery.moc"
