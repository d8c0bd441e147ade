/*
 * Drives an ImageBytesFetcher against a fake cloud and checks which requests go out, which bytes
 * come back and how long it pauses. A fetch looks in the byte cache, then asks the playlist proxy,
 * then the image host, and without an active playlist it goes to the host. Each test builds an
 * ImageFixture, registers answers on the cloud, sets the playlist id if it needs another, and only
 * then fetches. The byte cache outlives a fixture, so tests keep apart by using their own
 * addresses or playlist ids.
 */
#include "core/api/api_cancel_token.h"
#include "core/services/services_cloud_fixture.h"
#include "core/utils/playlist_image_bytes_cache.h"
#include "core/widgets/image_bytes_fetcher.h"
#include "support/await.h"
#include "support/redirect_to_host.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

// Given without the API prefix: `on` takes this short form, while recorded requests carry
// "/api/v1" before it. `onRaw` takes the full path as the host sees it.
const QString proxyPath = QStringLiteral("/image-proxy/playlist");

// The same colour encodes to the same bytes, so a test can rebuild the expected picture instead of
// keeping it. A different colour per test also shows that the bytes came from that test's answer.
QByteArray pngBytes(QColor colour = Qt::red)
{
    QImage image(4, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

FakeResponse png(QColor colour = Qt::red)
{
    return FakeResponse::raw(pngBytes(colour), "image/png");
}

// A fetcher over the fake cloud with its own pause recorder, and an active playlist.
struct ImageFixture : CloudFixture {
    // These two are declared before the fetcher because it is built from them; members are
    // destroyed in reverse order, so they also outlive it.
    RecordingDelay pauses;
    RedirectToHost hosts{cloud.origin()};
    ImageBytesFetcher fetcher{&client, pauses, &hosts};
    QString activePlaylist = QStringLiteral("pl-1");

    ImageFixture()
    {
        // The provider reads the field at each call, so a test may change `activePlaylist` after
        // construction and the next fetch or check sees the new id.
        fetcher.setActivePlaylistProvider([this] { return activePlaylist; });
        // With a token stored, a proxy request can be checked for carrying it and a direct request
        // for leaving it out.
        await(storage.saveAccessToken(QStringLiteral("secret-token")));
    }

    // An image address (served by the fake cloud under /img/); unique per test so the
    // process-wide byte cache never answers for another test.
    static QString imageUrl(const QString& name) { return QStringLiteral("http://images.example/img/") + name; }

    std::optional<FetchedImage> fetch(const QString& url)
    {
        return await(fetcher.fetchNetworkOrProxy(url, std::make_shared<ApiCancelToken>()), 20s);
    }
};

} // namespace

class ImageBytesFetcherTest : public QObject {
    Q_OBJECT

private slots:
    // The address goes in as http and must reach the proxy as https. The space in "a b.png" shows
    // that the address survives query encoding, which is why the values are compared fully
    // decoded.
    void proxyRequestNamesTheUpgradedAddressAndThePlaylist()
    {
        ImageFixture fixture;
        fixture.cloud.on("GET", proxyPath, png());
        const std::optional<FetchedImage> fetched = fixture.fetch("http://images.example/a b.png");
        QVERIFY(fetched);
        QCOMPARE(fetched->bytes, pngBytes());
        QVERIFY(!fetched->direct);
        const QList<RecordedRequest> sent = fixture.cloud.requestsTo("GET", proxyPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.queryItemValue("url", QUrl::FullyDecoded), "https://images.example/a b.png");
        QCOMPARE(sent.first().query.queryItemValue("playlistId", QUrl::FullyDecoded), "pl-1");
        QCOMPARE(sent.first().header("Authorization"), QByteArray("Bearer secret-token"));
        // The bytes are filed under the playlist id and the https address, so a later fetch must
        // use the same pair to find them.
        QCOMPARE(PlaylistImageBytesCache::get("pl-1", "https://images.example/a b.png"), pngBytes());
    }

    void cachedBytesSendNothing()
    {
        ImageFixture fixture;
        // Stored under https but asked for as http below: the cache hits only because the address
        // is upgraded before the lookup. No proxy answer is registered, so blue bytes can come
        // only from the cache.
        PlaylistImageBytesCache::put("pl-1", "https://images.example/cached.png", pngBytes(Qt::blue));
        const std::optional<FetchedImage> fetched = fixture.fetch("http://images.example/cached.png");
        QVERIFY(fetched);
        QCOMPARE(fetched->bytes, pngBytes(Qt::blue));
        QVERIFY(fixture.cloud.requests().isEmpty());
    }

    // A 404 from the proxy counts as final: one proxy request, no pause, then the host. The answer
    // is marked `direct`, and the host gets neither the access token nor the profile id, which are
    // meant for the cloud alone.
    void proxyNotFoundFallsToTheDirectAddressAtOnce()
    {
        ImageFixture fixture;
        fixture.cloud.on("GET", proxyPath, FakeResponse::empty(404));
        fixture.cloud.onRaw("GET", "/img/missing.png", png(Qt::green));
        fixture.activePlaylist = "pl-404";
        const std::optional<FetchedImage> fetched = fixture.fetch(ImageFixture::imageUrl("missing.png"));
        QVERIFY(fetched);
        QVERIFY(fetched->direct);
        QCOMPARE(fetched->bytes, pngBytes(Qt::green));
        QCOMPARE(fixture.cloud.count("GET", proxyPath), 1);
        QVERIFY(fixture.pauses.waits().isEmpty());
        const QList<RecordedRequest> all = fixture.cloud.requests();
        QCOMPARE(all.last().path, "/img/missing.png");
        QVERIFY(!all.last().hasHeader("Authorization"));
        QVERIFY(!all.last().hasHeader("x-profile-id"));
    }

    void transientProxyFailuresPauseAndTryAgain()
    {
        ImageFixture fixture;
        fixture.activePlaylist = "pl-transient";
        // Every attempt fails (the REST client's own retries within it too) until the
        // fetcher has paused twice.
        fixture.cloud.on("GET", proxyPath, [&fixture](const RecordedRequest&) {
            // Keyed on pauses, not on requests, since one fetcher attempt may send several. With 0
            // waits the first attempt drops and 300 ms is recorded, with 1 the second drops and
            // 600 ms is recorded, with 2 the third gets the picture.
            return fixture.pauses.waits().size() < 2 ? FakeResponse::drop() : png(Qt::yellow);
        });
        const std::optional<FetchedImage> fetched = fixture.fetch("https://images.example/flaky.png");
        QVERIFY(fetched);
        QCOMPARE(fetched->bytes, pngBytes(Qt::yellow));
        QVERIFY(!fetched->direct);
        QCOMPARE(fixture.pauses.waits(), (QList<std::chrono::milliseconds>{300ms, 600ms}));
    }

    // Three attempts on each route make six. A pause falls only between attempts on the same
    // route, so each route adds 300 ms and 600 ms, with none at the switch to the host or after
    // the last failure.
    void everyRouteFailingGivesNothingAfterSixAttempts()
    {
        ImageFixture fixture;
        fixture.activePlaylist = "pl-down";
        fixture.cloud.on("GET", proxyPath, FakeResponse::drop());
        fixture.cloud.onRaw("GET", "/img/down.png", FakeResponse::drop());
        QVERIFY(!fixture.fetch(ImageFixture::imageUrl("down.png")));
        // A lower bound, because the REST client may repeat a dropped request within one attempt;
        // the exact attempt count shows in the pauses instead.
        QVERIFY(fixture.cloud.count("GET", proxyPath) >= 3);
        QCOMPARE(fixture.pauses.waits(), (QList<std::chrono::milliseconds>{300ms, 600ms, 300ms, 600ms}));
    }

    // An empty id means no playlist, so the proxy is skipped altogether and one bare request goes
    // to the host.
    void withoutActivePlaylistTheHostIsAskedDirectlyWithoutCredentials()
    {
        ImageFixture fixture;
        fixture.activePlaylist.clear();
        fixture.cloud.onRaw("GET", "/img/plain.png", png());
        const std::optional<FetchedImage> fetched = fixture.fetch(fixture.imageUrl("plain.png"));
        QVERIFY(fetched);
        QCOMPARE(fixture.cloud.count("GET", proxyPath), 0);
        QCOMPARE(fixture.cloud.requests().size(), 1);
        QVERIFY(!fixture.cloud.requests().first().hasHeader("Authorization"));
    }

    // The size covers all requests the cloud saw, so three includes the first try: a 500 is asked
    // again twice and then given up as no bytes.
    void retryingImageAsksThreeTimesInAll()
    {
        ImageFixture fixture;
        fixture.cloud.onRaw("GET", "/img/broken.png", FakeResponse::empty(500));
        const auto bytes
            = await(fixture.fetcher.fetchRetrying(fixture.imageUrl("broken.png"), std::make_shared<ApiCancelToken>()));
        QVERIFY(!bytes);
        QCOMPARE(fixture.cloud.requests().size(), 3);
    }

    void oversizedBodyIsRefused_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::newRow("direct") << false;
        QTest::newRow("through the proxy") << true;
    }
    void oversizedBodyIsRefused()
    {
        QFETCH(bool, viaProxy);
        ImageFixture fixture;
        // 20 * 1024 * 1024 is 20,971,520 bytes. Both routes serve this body, so in the proxy row
        // the fall back to the host cannot rescue the fetch either.
        const QByteArray huge(20 * 1024 * 1024, 'x');
        fixture.cloud.onRaw("GET", "/img/huge.png", FakeResponse::raw(huge, "image/png"));
        fixture.cloud.on("GET", proxyPath, FakeResponse::raw(huge, "image/png"));
        fixture.activePlaylist = viaProxy ? "pl-huge" : QString();
        const QString url = ImageFixture::imageUrl("huge.png");
        QVERIFY(!fixture.fetch(url));
        // A refused body must not stay in the cache, or the next fetch would serve it without
        // asking.
        QVERIFY(!PlaylistImageBytesCache::get("pl-huge", "https://images.example/img/huge.png"));
    }

    // The blank row is three spaces, so an address that is not empty but holds nothing is covered
    // too. Each row must give no picture and leave the cloud without a request.
    void addressesOutsideHttpAreNeverFetched_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("ftp") << "ftp://127.0.0.1/poster.png";
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("qrc") << "qrc:/Tavrin/core/widgets/assets/tavrin_mark.svg";
        QTest::newRow("blank") << "   ";
    }
    void addressesOutsideHttpAreNeverFetched()
    {
        QFETCH(QString, url);
        ImageFixture fixture;
        QVERIFY(!fixture.fetch(url));
        QVERIFY(fixture.cloud.requests().isEmpty());
    }

    // The picture travels inside the address itself, so it is decoded on the spot even though a
    // playlist is active and the proxy could be asked.
    void dataAddressIsDecodedWithoutRequest()
    {
        ImageFixture fixture;
        const QString url = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes().toBase64());
        const std::optional<FetchedImage> fetched = fixture.fetch(url);
        QVERIFY(fetched);
        QCOMPARE(fetched->bytes, pngBytes());
        QVERIFY(fixture.cloud.requests().isEmpty());
    }

    // The fetcher notices a change only when `checkActivePlaylist` is called, by comparing with
    // the id it last saw. "pl-1" is announced once and its repeat is silent, then "pl-2" makes two
    // and clearing the id makes three.
    void announcesOnlyAChangeOfTheActivePlaylist()
    {
        ImageFixture fixture;
        int announced = 0;
        connect(&fixture.fetcher, &ImageBytesFetcher::activePlaylistChanged, this, [&announced] { ++announced; });
        fixture.fetcher.checkActivePlaylist();
        fixture.fetcher.checkActivePlaylist();
        QCOMPARE(announced, 1);
        fixture.activePlaylist = "pl-2";
        fixture.fetcher.checkActivePlaylist();
        fixture.activePlaylist.clear();
        fixture.fetcher.checkActivePlaylist();
        QCOMPARE(announced, 3);
    }

    void cancellingAbortsTheRequestInFlight()
    {
        ImageFixture fixture;
        fixture.activePlaylist = "pl-held";
        // The held request stays unanswered, so the fetch is surely still waiting when it is
        // cancelled. The wait for `heldCount` below must come before `cancel`, or the token could
        // fire before anything was sent.
        fixture.cloud.hold("GET", proxyPath);
        auto cancel = std::make_shared<ApiCancelToken>();
        auto task = fixture.fetcher.fetchNetworkOrProxy("https://images.example/slow.png", cancel);
        QTRY_COMPARE(fixture.cloud.heldCount(), 1);
        cancel->cancel();
        QVERIFY(!await(std::move(task)));
        // Still one request: a cancelled fetch neither tries the proxy again nor falls to the
        // host.
        QCOMPARE(fixture.cloud.requests().size(), 1);
    }

    void fetchesOfOnePictureAtOnceShareOneRequest_data()
    {
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("expectedPaths");
        const QString proxied = QStringLiteral("/api/v1") + proxyPath;
        QTest::newRow("through the proxy") << "pl-shared" << 200 << QStringList{proxied};
        QTest::newRow("from the host") << QString() << 200 << QStringList{"/img/shared.png"};
        // The proxy refuses, so does the host: every caller gets none from one try of each.
        QTest::newRow("failing") << "pl-shared-missing" << 404 << QStringList{proxied, "/img/shared.png"};
    }
    void fetchesOfOnePictureAtOnceShareOneRequest()
    {
        QFETCH(QString, playlist);
        QFETCH(int, status);
        QFETCH(QStringList, expectedPaths);
        ImageFixture fixture;
        fixture.activePlaylist = playlist;
        const FakeResponse answer = status == 200 ? png(Qt::cyan) : FakeResponse::empty(status);
        fixture.cloud.on("GET", proxyPath, answer);
        fixture.cloud.onRaw("GET", "/img/shared.png", answer);
        const QString url = ImageFixture::imageUrl("shared.png");
        std::vector<QCoro::Task<std::optional<FetchedImage>>> fetches;
        for (int caller = 0; caller < 3; ++caller) {
            // All three tasks are started before any is awaited, since a QCoro task runs at once
            // up to its first suspension. Awaiting inside this loop would let each fetch finish
            // alone, with nothing to share.
            fetches.push_back(fixture.fetcher.fetchNetworkOrProxy(url, std::make_shared<ApiCancelToken>()));
        }
        for (auto& fetch : fetches) {
            const std::optional<FetchedImage> fetched = await(std::move(fetch));
            QCOMPARE(fetched.has_value(), status == 200);
            if (fetched) {
                QCOMPARE(fetched->bytes, pngBytes(Qt::cyan));
            }
        }
        QStringList paths;
        for (const RecordedRequest& request : fixture.cloud.requests()) {
            paths.append(request.path);
        }
        // Comparing the whole list checks count and order together: in the failing row the proxy
        // is asked once, then the host once, for three callers.
        QCOMPARE(paths, expectedPaths);
    }

    // The first caller's request is the one the others wait on, so its cancelling takes that
    // request away. The two left must not get its empty result; one new request serves both.
    void othersStillGetThePictureWhenTheFirstCallerCancels()
    {
        ImageFixture fixture;
        fixture.activePlaylist = "pl-owner-leaves";
        fixture.cloud.hold("GET", proxyPath);
        const QString url = QStringLiteral("https://images.example/leaving.png");
        auto ownerCancel = std::make_shared<ApiCancelToken>();
        auto owner = fixture.fetcher.fetchNetworkOrProxy(url, ownerCancel);
        auto second = fixture.fetcher.fetchNetworkOrProxy(url, std::make_shared<ApiCancelToken>());
        auto third = fixture.fetcher.fetchNetworkOrProxy(url, std::make_shared<ApiCancelToken>());
        QTRY_COMPARE(fixture.cloud.heldCount(), 1);
        ownerCancel->cancel();
        QVERIFY(!await(std::move(owner)));
        // One of the others asks again for both.
        QTRY_COMPARE(fixture.cloud.heldCount(), 2);
        // Answered only after the second request has arrived. The aborted one still counts as
        // held, which is why the wait above is for 2 and not 1.
        fixture.cloud.answerAllHeld(png(Qt::magenta));
        for (auto* fetch : {&second, &third}) {
            const std::optional<FetchedImage> fetched = await(std::move(*fetch));
            QVERIFY(fetched);
            QCOMPARE(fetched->bytes, pngBytes(Qt::magenta));
        }
        QCOMPARE(fixture.cloud.count("GET", proxyPath), 2);
    }
};

// Encoding a QImage needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(ImageBytesFetcherTest)
#include "tst_image_bytes_fetcher.moc"
