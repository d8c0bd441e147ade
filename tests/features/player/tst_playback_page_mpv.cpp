// The playback page with the real player in a real OpenGL window (Xvfb): a movie from
// the fake cloud's stream proxy shows its first frame under the controls, Space
// pauses it, and closing the page lets go of the player.

#include "features/player/data/mpv_player_factory.h"
#include "features/player/playback_page_fixture.h"
#include "features/player/proxy_variant_source.h"
#include "features/player/test_player_options.h"
#include "support/fake_stream_proxy.h"
#include "support/test_media.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

const QString kToken = QStringLiteral("page-token-2207");

// The test pattern's middle band: neither the white top nor the black bottom.
bool showsThePicture(QQuickWindow* window, QQuickItem* video)
{
    const QImage frame = window->grabWindow();
    const QPointF centre = video->mapToScene(QPointF(video->width() / 2, video->height() / 2));
    const QRgb pixel = frame.pixel(centre.toPoint());
    const int brightest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return brightest > 40 && darkest < 200;
}

} // namespace

class PlaybackPageMpvTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestMedia::get(); }

    void showsTheFirstFramePausesAndLetsGo()
    {
        MpvPlayerFactory engines(testPlayerOptions(MpvPlayer::VideoOutput::Render));
        PlaybackPageFixture f;
        ServiceOffer<PlaybackEngineFactory>::set(&engines);
        FakeStreamProxy proxy(f.cloud, kToken);
        f.store.set(QStringLiteral("access_token"), kToken);
        const QString source = QStringLiteral("http://provider.test/movie/viewer/secret/clip.mp4");
        proxy.serveFile(
            proxyVariantSource(source, PlaybackStartSequence::ProxyVariant::AutoHls), TestMedia::get().mp4Path());
        f.addMovie("m1", "Clip", source);

        QVERIFY(f.open(QStringLiteral("/playback?contentId=m1&contentType=movie&startPosition=0")));
        // The controls show as the page opens and hide 3 s later; a start slower than
        // that (a loaded machine) ends with them hidden, so the pointer wakes them.
        QTRY_VERIFY_WITH_TIMEOUT(f.controller() && f.controller()->showsVideo(), 30'000);
        QTest::mouseMove(f.window(), QPoint(400, 300));
        QTest::mouseMove(f.window(), QPoint(420, 320));
        QTRY_VERIFY_WITH_TIMEOUT(f.shows("playerControls"), 10'000);
        QQuickItem* video = f.item("playbackVideo");
        QTRY_VERIFY_WITH_TIMEOUT(showsThePicture(f.window(), video), 10'000);
        // The item takes the picture's shape (4:3 letterboxed in a wide window).
        QCOMPARE(video->height(), f.window()->height());
        QVERIFY(video->width() < f.window()->width());
        QVERIFY(!f.gallery.capture("playback-real-video").isEmpty());

        PlaybackController* controller = f.controller();
        QTest::keyClick(f.window(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->player()->isPlaying(), 10'000);
        QVERIFY(!f.keepAwake->awake);

        QPointer<PlaybackEngine> player(controller->player());
        delete f.item("playbackScreen");
        QVERIFY(!player);
        ServiceOffer<PlaybackEngineFactory>::set(nullptr);
    }
};

int main(int argc, char** argv)
{
    // The video item renders through libmpv's OpenGL API, which needs the OpenGL scene graph.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    PlaybackPageMpvTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playback_page_mpv.moc"
