// The video item draws a libmpv player's picture in a real OpenGL window (Xvfb), and
// players may come and go under it the way a playback page's attempts do.

#include "features/player/data/mpv_player.h"
#include "features/player/presentation/mpv_video_item.h"
#include "features/player/test_player_options.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/fake_stream_proxy.h"
#include "support/test_media.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <memory>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

const QString kSource = QStringLiteral("http://provider.test/movie/7.mp4");

std::unique_ptr<MpvPlayer> renderedPlayer()
{
    return std::make_unique<MpvPlayer>(testPlayerOptions(MpvPlayer::VideoOutput::Render));
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}
bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

} // namespace

class MpvVideoItemTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<FakeStreamProxy> m_proxy;
    std::unique_ptr<QQuickWindow> m_window;
    MpvVideoItem* m_item = nullptr;

    // Sampled across the middle row and down the middle column of the window.
    QRgb pixelAt(double x, double y) const
    {
        const QImage frame = m_window->grabWindow();
        return frame.pixel(int(x * (frame.width() - 1)), int(y * (frame.height() - 1)));
    }

    // The test pattern, upright: white band on top, black band at the bottom, colours between.
    bool showsThePictureUpright() const
    {
        const QImage frame = m_window->grabWindow();
        const auto at = [&](double x, double y) {
            return frame.pixel(int(x * (frame.width() - 1)), int(y * (frame.height() - 1)));
        };
        return isWhite(at(0.5, 0.1)) && isBlack(at(0.5, 0.9)) && !isBlack(at(0.5, 0.5)) && !isWhite(at(0.5, 0.5));
    }

    bool showsBlack() const { return isBlack(pixelAt(0.5, 0.1)) && isBlack(pixelAt(0.5, 0.5)); }

    void playIn(MpvPlayer& player)
    {
        m_item->setPlayer(&player);
        await(player.open(m_proxy->address(kSource)));
        await(player.play());
        QVERIFY(waitUntil([&] { return player.position() > 300ms; }));
    }

private slots:
    void initTestCase() { TestMedia::get(); }

    void init()
    {
        m_cloud = std::make_unique<FakeCloud>();
        m_proxy = std::make_unique<FakeStreamProxy>(*m_cloud, QStringLiteral("token"));
        m_proxy->serveFile(kSource, TestMedia::get().mp4Path());
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(TestMedia::kWidth, TestMedia::kHeight);
        m_item = new MpvVideoItem(m_window->contentItem());
        m_item->setSize(m_window->size());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_proxy.reset();
        m_cloud.reset();
    }

    void drawsEachAttemptsPlayerAndLetsGoOfClosedOnes()
    {
        auto first = renderedPlayer();
        playIn(*first);
        QTRY_VERIFY_WITH_TIMEOUT(showsThePictureUpright(), 10'000);

        // The attempt ends: its picture goes with it.
        first.reset();
        QTRY_VERIFY_WITH_TIMEOUT(showsBlack(), 10'000);

        auto second = renderedPlayer();
        playIn(*second);
        QTRY_VERIFY_WITH_TIMEOUT(showsThePictureUpright(), 10'000);
        QCOMPARE(m_item->player(), second.get());
    }

    void survivesThePageGoingBeforeItsPlayer()
    {
        auto player = renderedPlayer();
        playIn(*player);
        QTRY_VERIFY_WITH_TIMEOUT(showsThePictureUpright(), 10'000);

        m_window.reset();
        const auto position = player->position();
        QVERIFY(waitUntil([&] { return player->position() > position + 200ms; }));
        player.reset();
    }
};

int main(int argc, char** argv)
{
    // The item renders through libmpv's OpenGL API, which needs the OpenGL scene graph.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    MpvVideoItemTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mpv_video_item.moc"
