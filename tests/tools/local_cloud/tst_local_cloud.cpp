/*
 * Drives a local cloud over HTTP with the app's own client, repositories and sync service, so that
 * the server's answers and the app's readers are checked against each other. Each test builds a
 * fresh LocalCloudFixture, signs in through it, then waits on the app's calls one at a time. The
 * profile chosen by signInAs is kept in the shared secure store, and the later catalogue and sync
 * calls answer for that profile. Requests made with fetch go around the app's client, to see plain
 * status codes and bytes.
 */
#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository_impl.h"
#include "core/content/kids_content_blocked_exception.h"
#include "core/services/device_info_service.h"
#include "core/services/user_settings_repository.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/stream_proxy_url.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/data/sign_in_reply.h"
#include "features/playlists/data/playlists_repository.h"
#include "features/profiles/data/profiles_repository.h"
#include "local_cloud.h"
#include "support/await.h"
#include "support/fake_platform_services.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

// These three seed the cloud's account and are also what the tests sign in with, so a changed
// value stays in step on both sides.
const QString email = u"viewer@example.com"_s;
const QString password = u"local-password-1"_s;
const QString pin = u"2468"_s;

// The local cloud and the app's own readers wired as the app wires them.
struct LocalCloudFixture {
    // Members are built in this order and torn down in reverse. The cache directory must exist
    // before the cloud takes its path, and the cloud before the client asks for its base URL.
    // Later members are given earlier ones, so moving a line up can hand out something not yet
    // built.
    QTemporaryDir cache;
    LocalCloud cloud{LocalCloud::Settings{email, password, pin, QDir(cache.path()), 10}};
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.apiBaseUrl(), delay};
    FixedComputer computer;
    // The provider captures this and returns a reference into the fixture, so the fixture has to
    // stay at the address where it was built.
    DeviceInfoService devices{[this]() -> const DeviceDescriptionProvider& { return computer; }};
    AuthRepository auth{client, storage, devices};
    ProfilesRepository profiles{client};
    PlaylistsRepository playlists{client};
    TestClock clock;
    RecordingDelay syncDelay{&clock};
    CloudContentSyncService sync{client, storage, syncDelay};
    ContentRepositoryImpl catalogue{sync, client, clock};
    QStringList log;

    LocalCloudFixture()
    {
        // Collects the cloud's request lines, so that tests can check both what is logged and that
        // the access token is left out.
        QObject::connect(&cloud, &LocalCloud::requestLogged, &cloud, [this](const QString& line) { log.append(line); });
    }

    // Signs in through the app's repository and selects the profile named `name`.
    Profile signInAs(const QString& name)
    {
        // A successful login leaves the tokens in the store, which is where accessToken() reads
        // them.
        const AuthState state = await(auth.login(email, password));
        if (!state.is<AuthenticatedNoProfile>()) {
            // Throws because QVERIFY by default expands to a bare return, which cannot be used in
            // a function that has to return a Profile.
            throw std::runtime_error("the seeded account did not sign in");
        }
        for (const Profile& profile : await(profiles.getProfiles())) {
            if (profile.name == name) {
                // The id is stored first and the caches are dropped after it, so that whatever is
                // read next is read for the new profile. Without this, a test that switches from
                // Family to Kids could be answered with Family's data.
                store.set(SecureStorageKeys::profileId, profile.id);
                sync.invalidateProfileCache();
                catalogue.clearProfileCaches();
                return profile;
            }
        }
        throw std::runtime_error("no such seeded profile");
    }

    // Gives an empty string when no token is stored, so callers can test for emptiness without
    // handling an optional.
    QString accessToken() { return store.value(SecureStorageKeys::accessToken).value_or(QString()); }
};

// The status stays 0 when no reply came in time. That is no HTTP code, so a timeout fails the
// caller's comparison.
struct Fetched {
    int status = 0;
    QByteArray body;
};

// A bare GET through its own network manager, with no access token header and no mapping of errors
// to exceptions. A refusal such as 401 or 503 still finishes, and its status is handed back.
Fetched fetch(const QUrl& url)
{
    QNetworkAccessManager network;
    // The manager is the reply's parent. The reply is declared later and so deleted first, which
    // detaches it from the manager and keeps it from being deleted twice.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    // The finished signal is emitted from the event loop, so a spy made right after get does not
    // miss it.
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!finished.wait(30000)) {
        return {};
    }
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace

// Qt Test runs each private slot as a test of its own, while the plain private helper at the end
// is not run. Every test has its own fixture and so its own cloud, which means that profiles,
// favorites or devices changed in one are not seen by the next.
class TestLocalCloud : public QObject {
    Q_OBJECT

private slots:
    void signsInWithThePrintedCredentialsOnly()
    {
        LocalCloudFixture f;
        // The right address with a wrong password must come back as an AuthError state, not as an
        // exception.
        const AuthState wrong = await(f.auth.login(email, u"not-the-password"_s));
        QVERIFY(wrong.as<AuthError>());
        QCOMPARE(wrong.as<AuthError>()->message, u"Invalid email or password"_s);

        // Leading spaces and capitals in the address are accepted, and the state reports the
        // address as it was seeded.
        const AuthState state = await(f.auth.login(u"  Viewer@Example.com"_s, password));
        QVERIFY(state.is<AuthenticatedNoProfile>());
        QCOMPARE(state.as<AuthenticatedNoProfile>()->email, email);
        QVERIFY(!f.accessToken().isEmpty());
        // The sign-in registered this installation as a device.
        const ApiResponse devices = await(f.client.get(u"devices"_s));
        // Two seeded devices and this one make three; the refused attempt above added none. New
        // devices are appended, so the last row is this installation.
        QCOMPARE(devices.data.toArray().size(), 3);
        QVERIFY(!devices.data.toArray().last()[u"name"_s].toString().isEmpty());

        // A refreshed session replaces the old one.
        const QString before = f.accessToken();
        QCOMPARE(await(f.auth.refreshTokenOutcome()), TokenRefreshOutcome::success);
        QVERIFY(f.accessToken() != before);
        // Reading the profiles after the refresh shows that the client carries on with the renewed
        // session.
        QVERIFY(!await(f.profiles.getProfiles()).isEmpty());
    }

    void seedsAPinProfileAndAKidsProfile()
    {
        LocalCloudFixture f;
        const Profile family = f.signInAs(u"Family"_s);
        QVERIFY(family.hasPin());
        QVERIFY(!family.isKids);
        // A wrong PIN is an ordinary reply with success set to false, so there is no exception to
        // catch here.
        QVERIFY(!await(f.profiles.verifyPin(family.id, u"0000"_s)).success);
        QVERIFY(await(f.profiles.verifyPin(family.id, pin)).success);

        const QList<Profile> all = await(f.profiles.getProfiles());
        QCOMPARE(all.size(), 2);
        // The index relies on the seeding order: Family first, then Kids.
        QVERIFY(all.at(1).isKids);
        QVERIFY(!all.at(1).hasPin());

        const Profile added
            = await(f.profiles.createProfile(CreateProfileRequest{u"Guest"_s, u""_s, std::nullopt, false}));
        // The count goes from 2 to 3 and back to 2, so both the creation and the deletion are seen
        // in a list read afresh from the cloud.
        QCOMPARE(await(f.profiles.getProfiles()).size(), 3);
        await(f.profiles.deleteProfile(added.id));
        QCOMPARE(await(f.profiles.getProfiles()).size(), 2);
    }

    void servesTwoPlaylistsWithTheXtreamOneActive()
    {
        LocalCloudFixture f;
        f.signInAs(u"Family"_s);
        const QList<Playlist> playlists = await(f.playlists.list());
        QCOMPARE(playlists.size(), 2);
        QCOMPARE(playlists.at(0).sourceType, PlaylistSourceType::Xtream);
        QVERIFY(playlists.at(0).isActive);
        QCOMPARE(playlists.at(1).sourceType, PlaylistSourceType::M3u);

        QVERIFY(await(f.playlists.activate(playlists.at(1).id)).isActive);
        // Activating one playlist must take the flag from the other. The rows keep their places,
        // so index 0 is still the Xtream playlist.
        QVERIFY(!await(f.playlists.list()).at(0).isActive);
        // The Xtream playlist is inactive by now, so the connection test and the probe have to
        // work by id, whichever playlist is active.
        QVERIFY(await(f.playlists.testSavedConnection(playlists.at(0).id)).ok);
        const PlaylistCatalogProbeResult probe = await(f.playlists.probeCatalog(playlists.at(0).id));
        QVERIFY(probe.ok);
        QVERIFY(probe.liveItemCount.value_or(0) > 100);
        await(f.playlists.refreshCatalog(playlists.at(0).id, true));
    }

    void servesTheCatalogueInPagesAndDetails()
    {
        LocalCloudFixture f;
        f.signInAs(u"Family"_s);
        const CategoriesBundle bundle = await(f.catalogue.getCategories());
        QVERIFY(bundle.categories.size() >= 10);
        // The totals are optional and are dereferenced on the next line. A failing QVERIFY leaves
        // the test before that happens.
        QVERIFY(bundle.kindItemTotals);
        QVERIFY(bundle.kindItemTotals->live + bundle.kindItemTotals->vod + bundle.kindItemTotals->series > 300);
        const bool someArabic = std::any_of(bundle.categories.cbegin(), bundle.categories.cend(),
            [](const Category& category) { return category.name.contains(u"عربية"_s); });
        QVERIFY(someArabic);

        // The arguments serve as page size, group and page number. A full page 2 of 50 means the
        // catalogue holds at least 100 channels.
        const QList<Channel> channels = await(f.catalogue.getChannels(50, std::nullopt, 2, std::nullopt));
        QCOMPARE(channels.size(), 50);
        QVERIFY(channels.first().url.startsWith(u"http://127.0.0.1:"_s));
        QVERIFY(channels.first().logo);
        // The group comes from a channel just listed, so the filtered page cannot be empty when
        // first() is called on it, provided the filter works.
        QCOMPARE(await(f.catalogue.getChannels(50, channels.first().groupId, 1, std::nullopt)).first().groupId,
            channels.first().groupId);

        const QList<Movie> movies = await(f.catalogue.getMovies(10, std::nullopt, 1, std::nullopt));
        QCOMPARE(movies.size(), 10);
        const std::optional<Movie> movie = await(f.catalogue.getMovieById(movies.first().id));
        QVERIFY(movie);
        QCOMPARE(movie->name, movies.first().name);
        // An unknown id has to give an empty optional and not an exception.
        QVERIFY(!await(f.catalogue.getMovieById(u"mv-999"_s)));

        const QList<Series> series = await(f.catalogue.getSeries(10, std::nullopt, 1, std::nullopt));
        const std::optional<Series> show = await(f.catalogue.getSeriesById(series.first().id));
        QVERIFY(show);
        QVERIFY(!show->seasons.isEmpty());
        const QList<Episode> episodes = await(f.catalogue.getEpisodes(show->id, 1));
        QVERIFY(episodes.size() >= 4);
        // Index 1 must hold episode 2, so the list starts at episode 1 and is in episode order.
        QCOMPARE(episodes.at(1).episodeNumber, 2);
        const std::optional<Episode> episode = await(f.catalogue.getEpisodeById(episodes.at(1).id, show->id));
        QVERIFY(episode);
        QCOMPARE(episode->seriesId, show->id);

        const CatalogSearchResults found = await(f.catalogue.search(u"القمر"_s, 20, 1));
        QVERIFY(!found.movies.isEmpty() || !found.series.isEmpty());
        QVERIFY(!await(f.catalogue.searchTmdb(movies.first().name, u"movie"_s)).isEmpty());
    }

    void keepsAdultCategoriesFromTheKidsProfile()
    {
        LocalCloudFixture f;
        f.signInAs(u"Family"_s);
        const qsizetype allCategories = await(f.catalogue.getCategories()).categories.size();
        // Family's counts are the yardstick for the Kids profile below. The comparison needs a
        // page large enough to take in the whole list, hence 1000.
        const QList<Movie> allMovies = await(f.catalogue.getMovies(1000, std::nullopt, 1, std::nullopt));

        f.signInAs(u"Kids"_s);
        const CategoriesBundle kids = await(f.catalogue.getCategories());
        QVERIFY(kids.categories.size() < allCategories);
        const bool anyAdult = std::any_of(kids.categories.cbegin(), kids.categories.cend(),
            [](const Category& category) { return category.name.startsWith(u"Adult"_s); });
        QVERIFY(!anyAdult);
        const QList<Movie> kidsMovies = await(f.catalogue.getMovies(1000, std::nullopt, 1, std::nullopt));
        QVERIFY(kidsMovies.size() < allMovies.size());
        // Opening a movie by id must be blocked too, not just left out of the list. This relies on
        // the last movie of Family's list being one that Kids may not see.
        QVERIFY(failureOfKidsBlock(f, allMovies.last().id));
    }

    void keepsFavoritesHistoryAndProgressPerProfile()
    {
        LocalCloudFixture f;
        f.signInAs(u"Family"_s);
        QVERIFY(!await(f.sync.getHistory()).isEmpty());
        QVERIFY(!await(f.sync.getContinueWatching()).isEmpty());
        QCOMPARE(await(f.catalogue.getFavoriteChannels(f.store.value(SecureStorageKeys::profileId).value())).size(), 3);

        // With one movie per page, page 5 is the fifth movie. The next check makes sure that it
        // starts off the watchlist, so the later true comes from the add.
        const Movie movie = await(f.catalogue.getMovies(1, std::nullopt, 5, std::nullopt)).first();
        QVERIFY(!await(f.sync.isInWatchlist(movie.id)));
        await(f.sync.addToWatchlist(movie));
        QVERIFY(await(f.sync.isInWatchlist(movie.id)));
        await(f.sync.updateProgress(ProgressReport{movie.id, u"movie"_s, 42, 120}));
        const std::optional<CloudWatchProgress> progress = await(f.sync.getProgress(movie.id));
        QVERIFY(progress);
        QCOMPARE(progress->currentPositionSeconds, 42);
        await(f.sync.recordWatchById(movie.id, u"movie"_s));
        // History must come back newest first: it already held seeded entries, and the movie just
        // recorded has to stand before them.
        QCOMPARE(await(f.sync.getHistory()).first().contentId, movie.id);

        // The other profile has its own.
        f.signInAs(u"Kids"_s);
        QVERIFY(!await(f.sync.isInWatchlist(movie.id)));
        QVERIFY(!await(f.sync.getProgress(movie.id)));

        // The removals are checked on the profile that made the entries, since on Kids the same
        // checks were false from the start.
        f.signInAs(u"Family"_s);
        await(f.sync.removeFromWatchlist(movie.id));
        QVERIFY(!await(f.sync.isInWatchlist(movie.id)));
        await(f.sync.clearProgress(movie.id));
        QVERIFY(!await(f.sync.getProgress(movie.id)));
    }

    void answersSettingsReleaseDevicesAndPairing()
    {
        LocalCloudFixture f;
        f.signInAs(u"Family"_s);
        UserSettingsRepository settings(f.client);
        // The account starts at 360 minutes, so reading 120 back shows that the update was stored.
        QCOMPARE(await(settings.updateCatalogAutoRefreshMinutes(120)), 120);
        QCOMPARE(await(settings.fetchCatalogAutoRefreshMinutes()), std::optional<int>(120));

        const ApiResponse release
            = await(f.client.get(u"app/release"_s, ApiQuery{{u"platform"_s, u"linux"_s}, {u"current"_s, u"0.1.0"_s}}));
        // Compared as a QJsonValue so that a missing key, which is undefined, does not pass for
        // false.
        QCOMPARE(release.object().value(u"updateAvailable"_s), QJsonValue(false));

        // Read before the removal, so its size less one is the count expected afterwards.
        const QJsonArray devices = await(f.client.get(u"devices"_s)).data.toArray();
        const QString first = devices.first()[u"id"_s].toString();
        QCOMPARE(
            await(f.client.patch(u"devices/"_s + first, QJsonObject{{u"name"_s, u"Den"_s}})).object().value(u"name"_s),
            QJsonValue(u"Den"_s));
        await(f.client.deleteResource(u"devices/"_s + first));
        QCOMPARE(await(f.client.get(u"devices"_s)).data.toArray().size(), devices.size() - 1);

        // A TV's code is pending until the signed-in phone approves it, then signs the TV in.
        const QJsonObject tvBody{
            {u"installationId"_s, u"tv-1"_s}, {u"platform"_s, u"macos"_s}, {u"deviceName"_s, u"TV"_s}};
        const QString code = await(f.client.post(u"/pairing/tv-code"_s)).object().value(u"code"_s).toString();
        QVERIFY(QRegularExpression(u"^[0-9]{6}$"_s).match(code).hasMatch());
        // Both exchanges send this same body; only the approval between them changes the answer
        // from pending to a session.
        QJsonObject exchange = tvBody;
        exchange.insert(u"code"_s, code);
        QCOMPARE(await(f.client.post(u"/pairing/tv-exchange"_s, exchange)).object().value(u"status"_s),
            QJsonValue(u"pending"_s));
        await(f.client.post(u"/pairing/tv-approve"_s, QJsonObject{{u"code"_s, code}}));
        // A claimed code is answered with the fields of a normal sign-in, so the app's own sign-in
        // reader can parse it.
        const SignInReply paired
            = SignInReply::fromJson(await(f.client.post(u"/pairing/tv-exchange"_s, exchange)).data);
        QCOMPARE(paired.email, email);

        const ApiResponse skips = await(f.client.get(u"/tmdb/skip-segments"_s,
            ApiQuery{{u"seriesTmdbId"_s, u"200001"_s}, {u"season"_s, u"1"_s}, {u"episode"_s, u"1"_s}}));
        QVERIFY(skips.object().value(u"data"_s).toObject().value(u"intro"_s).isObject());
    }

    void refusesWhatItDoesNotKnowWithItsErrorEnvelope()
    {
        LocalCloudFixture f;
        f.signInAs(u"Family"_s);
        try {
            await(f.client.get(u"/no-such-thing"_s));
            // Without this, an answered request would skip both checks in the handler and the test
            // would go on as if refused.
            QFAIL("an unknown path was answered");
        } catch (const ApiError& failure) {
            QCOMPARE(failure.statusCode(), std::optional<int>(404));
            QCOMPARE(failure.errorCode(), std::optional<QString>(u"NOT_FOUND"_s));
        }
        QVERIFY(f.log.last().contains(u"GET /api/v1/no-such-thing 404"_s));
        QVERIFY(f.log.last().contains(u"unknown"_s));

        // Signed out, the API refuses.
        QCOMPARE(fetch(f.cloud.apiBaseUrl().resolved(QUrl(u"profiles"_s))).status, 401);
    }

    void drawsPicturesAndServesStreamsThroughTheProxyOnly()
    {
        LocalCloudFixture f;
        f.signInAs(u"Family"_s);
        const Channel channel = await(f.catalogue.getChannels(1, std::nullopt, 1, std::nullopt)).first();
        const Fetched logo = fetch(QUrl(*channel.logo));
        QCOMPARE(logo.status, 200);
        QVERIFY(!QImage::fromData(logo.body, "PNG").isNull());

        const QString token = f.accessToken();
        // The token travels in the URL itself, since fetch adds no header. That is why the log is
        // searched for it at the end.
        const QUrl hls(webStreamUrl(channel.url, token, f.cloud.apiBaseUrl().toString()));
        QCOMPARE(fetch(hls).status, 503); // the media is still being made
        // The spy is set up before prepare() starts the work, so the signal cannot be missed
        // however soon it comes.
        QSignalSpy ready(&f.cloud.media(), &GeneratedMedia::ready);
        f.cloud.media().prepare();
        QVERIFY(ready.wait(120000));

        const Fetched playlist = fetch(hls);
        QCOMPARE(playlist.status, 200);
        QVERIFY(playlist.body.startsWith("#EXTM3U"));
        // The value(0) call gives an empty string when no line matches, so a playlist without
        // segments fails the next check instead of reading past the list.
        const QString firstSegment = QString::fromUtf8(playlist.body).split(u'\n').filter(u"/media/hls/"_s).value(0);
        QVERIFY(firstSegment.startsWith(u"http://127.0.0.1:"_s));
        QVERIFY(fetch(QUrl(firstSegment)).body.size() > 1000);

        const Movie movie = await(f.catalogue.getMovies(1, std::nullopt, 1, std::nullopt)).first();
        const Fetched mp4 = fetch(QUrl(webStreamUrl(movie.streamUrl, token, f.cloud.apiBaseUrl().toString())));
        QCOMPARE(mp4.status, 200);
        // An MP4 file opens with a box whose first four bytes are its size and the next four its
        // type, so "ftyp" sits at offset 4.
        QCOMPARE(mp4.body.mid(4, 4), QByteArray("ftyp"));

        // A wrong token, or a stream from anywhere else, is refused; the log never shows the token.
        QCOMPARE(fetch(QUrl(webStreamUrl(channel.url, u"forged"_s, f.cloud.apiBaseUrl().toString()))).status, 401);
        QCOMPARE(
            fetch(QUrl(webStreamUrl(u"http://example.com/live.m3u8"_s, token, f.cloud.apiBaseUrl().toString()))).status,
            404);
        // Checked last, so that it covers the lines of every request above, including the refused
        // ones.
        QVERIFY(!f.log.join(u'\n').contains(token));
        QVERIFY(f.log.join(u'\n').contains(u"token=***"_s));
    }

private:
    // Returns true only for the kids block. Another exception passes through and fails the calling
    // test, so an unrelated error is not counted as a block.
    static bool failureOfKidsBlock(LocalCloudFixture& f, const QString& movieId)
    {
        try {
            await(f.catalogue.getMovieById(movieId, true));
        } catch (const KidsContentBlockedException&) {
            return true;
        }
        return false;
    }
};

// A class with Q_OBJECT in a source file needs its moc output included after the class, as the
// next line does.
QTEST_MAIN(TestLocalCloud)
#include "tst_local_cloud.moc"
