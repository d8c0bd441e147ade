// The skip and up-next prompts on the playback page offscreen, worked by the pointer
// and by the remote: the TV layout hands the focus to a prompt when it appears and
// back when it goes, and moving on puts the next episode's page in place of this one.

#include "features/player/playback_page_fixture.h"
#include "support/qml_window_fixture.h"

#include <QPointer>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

const QString kSkipPath = QStringLiteral("/tmdb/skip-segments");
const QString kSecondEpisode
    = QStringLiteral("/playback?contentId=e-2&contentType=episode&startPosition=0&seriesId=s1&seriesTmdbId=4607");
const QString kThirdEpisode
    = QStringLiteral("/playback?contentId=e-3&contentType=episode&seriesId=s1&seriesTmdbId=4607");

} // namespace

class EpisodePromptsPageTest : public QObject {
    Q_OBJECT

    // The second of three episodes playing a 1400 s stream with an intro at 30-95 s.
    static void openSecondEpisode(PlaybackPageFixture& f, GalleryTier tier)
    {
        f.addSeason(3);
        f.cloud.on("GET", kSkipPath,
            FakeResponse::json(QByteArray(R"({"data":{"intro":{"startSeconds":30,"endSeconds":95}}})")));
        f.playersPlay();
        QVERIFY(f.open(kSecondEpisode, tier));
        QTRY_VERIFY(f.shows("playerControls"));
        QTRY_VERIFY(f.controller()->skipPrompt()->hasSegments());
        QTRY_VERIFY(f.controller()->episodes()->hasNextEpisode());
        f.player()->reportDuration(1400s);
    }

private slots:
    void byPointerTheIntroIsSkippedAndTheNextEpisodeTakesThePagesPlace()
    {
        PlaybackPageFixture f;
        openSecondEpisode(f, GalleryTier::Wide);
        if (QTest::currentTestFailed()) {
            return;
        }
        const int depth = f.pageDepth();
        QVERIFY(!f.shows("skipPromptButton"));
        f.player()->reportPosition(40s);
        QTRY_VERIFY(f.shows("skipPromptButton"));
        f.click("skipPromptButton");
        QTRY_COMPARE(f.player()->seeks, (QList<PlaybackEngine::Microseconds>{94'650ms}));
        QTRY_VERIFY(!f.shows("skipPromptButton"));

        QVERIFY(!f.shows("upNextButton"));
        f.player()->reportPosition(1392s);
        QTRY_VERIFY(f.shows("upNextButton"));
        f.click("upNextButton");
        QTRY_COMPARE(f.router.location(), kThirdEpisode);
        QCOMPARE(f.pageDepth(), depth);
    }

    void onTvThePromptsTakeTheFocusAndTheSelectKeyPressesThem()
    {
        PlaybackPageFixture f;
        openSecondEpisode(f, GalleryTier::Tv);
        if (QTest::currentTestFailed()) {
            return;
        }
        QmlWindowFixture& window = f.gallery.fixture();
        const int depth = f.pageDepth();
        QTRY_COMPARE(window.focusedName(), QString("playPauseButtonFocus"));

        // With the controls up (held there, however slow the machine) the prompt takes
        // the focus and gives it back after the skip.
        f.controller()->controls()->setHeld(true);
        f.player()->reportPosition(31s);
        QTRY_COMPARE(window.focusedName(), QString("skipPromptButton"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.player()->seeks, (QList<PlaybackEngine::Microseconds>{94'650ms}));
        QTRY_COMPARE(window.focusedName(), QString("playPauseButtonFocus"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
        QVERIFY(f.player()->isPlaying());

        // With the controls hidden the select key presses the prompt, not the controls.
        f.controller()->controls()->setHeld(false);
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!f.shows("playerControls"));
        f.player()->reportPosition(1395s);
        QTRY_COMPARE(window.focusedName(), QString("upNextButton"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.router.location(), kThirdEpisode);
        QCOMPARE(f.pageDepth(), depth);
        QVERIFY(!f.shows("playerControls"));
    }

    // The next episode's page, put in place of this one, holds the focus at once, before
    // its stream plays and its controls come up, so the remote's Back leaves it.
    void onTvTheNextEpisodesPageHoldsTheFocusAtOnce()
    {
        PlaybackPageFixture f;
        f.addSeason(3);
        f.cloud.on("GET", kSkipPath, FakeResponse::empty(404));
        f.playersPlay();
        QVERIFY(f.openInRouter(kSecondEpisode, GalleryTier::Tv));
        QmlWindowFixture& window = f.gallery.fixture();
        QTRY_COMPARE(window.focusedName(), QString("playPauseButtonFocus"));
        QTRY_VERIFY(f.controller()->episodes()->hasNextEpisode());
        f.player()->reportDuration(1400s);
        f.key(Qt::Key_Back);
        QTRY_VERIFY(!f.shows("playerControls"));
        f.player()->reportPosition(1395s);
        QTRY_COMPARE(window.focusedName(), QString("upNextButton"));

        f.engines.onOpen = nullptr; // the next episode's stream stays loading
        QPointer<QQuickItem> replaced = f.item("playbackScreen");
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.router.location(), kThirdEpisode);
        QTRY_VERIFY(!replaced);
        QQuickItem* page = f.item("playbackScreen");
        QVERIFY(page);
        QVERIFY(f.controller()->isLoading());
        QTRY_VERIFY(f.window()->activeFocusItem() == page || page->isAncestorOf(f.window()->activeFocusItem()));

        f.key(Qt::Key_Back);
        QTRY_COMPARE(f.router.location(), QString("/movies/m1"));
    }

    void theLastEpisodeShowsNoUpNext()
    {
        PlaybackPageFixture f;
        f.addSeason(3);
        f.cloud.on("GET", kSkipPath, FakeResponse::empty(500));
        f.playersPlay();
        QVERIFY(f.open(QStringLiteral("/playback?contentId=e-3&contentType=episode&startPosition=0&seriesId=s1")));
        QTRY_VERIFY(f.shows("playerControls"));
        QTRY_VERIFY(f.controller()->episodes()->hasPreviousEpisode());
        f.player()->reportDuration(1400s);
        f.player()->reportPosition(1395s);
        f.player()->reportCompleted();
        QVERIFY(!f.shows("upNextButton"));
        QVERIFY(!f.shows("skipPromptButton"));
        QCOMPARE(f.router.location(),
            QStringLiteral("/playback?contentId=e-3&contentType=episode&startPosition=0&seriesId=s1"));
    }
};

QTEST_MAIN(EpisodePromptsPageTest)
#include "tst_episode_prompts_page.moc"
