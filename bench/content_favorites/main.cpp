// The favorites list of the movies screen, end to end through the catalogue
// repository: the profile's favorites (200 movie ids), then the first 5000 movies of
// the catalogue to resolve them, both served by the fake cloud on loopback.
//
// Prints the median time of the whole operation and of its network wait (the same two
// requests fetched as bytes, which is what the HTTP exchange with a local cloud costs),
// and the share of the operation spent outside that wait, split between the REST client
// (reading and parsing the answers) and the repository (decoding 5000 movie records,
// indexing them and resolving the favorites).

#include "bench_stats.h"
#include "core/api/api_client.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository_impl.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int catalogueSize = 5000;
constexpr int favoriteCount = 200;
constexpr int rounds = 15;

// A movie as the cloud relays it from an Xtream panel: list fields, numbers as text,
// and the provider's detail object.
QJsonObject movieRecord(int i)
{
    const QString id = QString::number(100000 + i);
    const QString image = u"https://images.example/posters/"_s + id + u".jpg"_s;
    return QJsonObject{
        {u"id"_s, id},
        {u"stream_id"_s, 100000 + i},
        {u"name"_s, u"Movie Title %1 (2019)"_s.arg(i)},
        {u"stream_icon"_s, image},
        {u"rating"_s, u"7.%1"_s.arg(i % 10)},
        {u"category_id"_s, QString::number(10 + i % 40)},
        {u"container_extension"_s, u"mkv"_s},
        {u"stream_url"_s, u"http://provider.example/movie/user/pass/"_s + id + u".mkv"_s},
        {u"added"_s, u"1700000000"_s},
        {u"info"_s,
            QJsonObject{
                {u"tmdb_id"_s, 1000 + i},
                {u"releasedate"_s, u"2019-05-01"_s},
                {u"duration_secs"_s, 5400 + i % 1800},
                {u"genre"_s, u"Action, Drama"_s},
                {u"director"_s, u"Some Director"_s},
                {u"cast"_s, u"Actor One, Actor Two, Actor Three"_s},
                {u"plot"_s, u"A crew of professionals plans one last job while a detective closes in."_s},
                {u"video"_s, QJsonObject{{u"codec_name"_s, u"h264"_s}, {u"width"_s, 1920}, {u"height"_s, 1080}}},
            }},
    };
}

QByteArray cataloguePage()
{
    QJsonArray movies;
    for (int i = 0; i < catalogueSize; ++i) {
        movies.append(movieRecord(i));
    }
    return QJsonDocument(QJsonObject{{u"data"_s, movies}}).toJson(QJsonDocument::Compact);
}

QByteArray favoritesAnswer()
{
    QJsonArray rows;
    for (int i = 0; i < favoriteCount; ++i) {
        rows.append(QJsonObject{
            {u"contentType"_s, u"movie"_s}, {u"contentId"_s, QString::number(100000 + (i * 37) % catalogueSize)}});
    }
    return QJsonDocument(QJsonObject{{u"data"_s, rows}}).toJson(QJsonDocument::Compact);
}

QCoro::Task<qsizetype> fetchBytes(QNetworkAccessManager* network, QUrl url)
{
    QNetworkRequest request(url);
    std::unique_ptr<QNetworkReply> reply(co_await network->get(request));
    co_return reply->readAll().size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    FakeCloud cloud;
    const QByteArray page = cataloguePage();
    const QByteArray favorites = favoritesAnswer();
    cloud.on("GET", u"/profiles/p1/favorites"_s, FakeResponse::json(favorites));
    cloud.on("GET", u"/movies"_s, FakeResponse::json(page));

    MemorySecureStore store;
    store.set(SecureStorageKeys::accessToken, u"bench-token"_s);
    store.set(SecureStorageKeys::profileId, u"p1"_s);
    SecureStorageService storage(store);
    ApiClient api(storage, cloud.baseUrl());
    CloudContentSyncService sync(api, storage);
    ContentRepositoryImpl repository(sync, api);
    QNetworkAccessManager network;
    const QUrl favoritesUrl = api.resolve(u"/profiles/p1/favorites"_s, {{u"type"_s, u"movie"_s}});
    const QUrl catalogueUrl
        = api.resolve(u"/movies"_s, {{u"page"_s, u"1"_s}, {u"limit"_s, QString::number(catalogueSize)}});

    std::vector<double> endToEnd;
    std::vector<double> networkWait;
    std::vector<double> restClient;
    qsizetype resolved = 0;
    for (int round = -2; round < rounds; ++round) { // two rounds to warm up
        QElapsedTimer timer;
        timer.start();
        resolved = await(repository.getFavoriteMovies(u"p1"_s)).size();
        const double total = timer.nsecsElapsed() / 1e6;

        timer.restart();
        await(fetchBytes(&network, favoritesUrl));
        await(fetchBytes(&network, catalogueUrl));
        const double wait = timer.nsecsElapsed() / 1e6;

        timer.restart();
        await(api.get(favoritesUrl.toString()));
        await(api.get(catalogueUrl.toString()));
        const double client = timer.nsecsElapsed() / 1e6;
        if (round >= 0) {
            endToEnd.push_back(total);
            networkWait.push_back(wait);
            restClient.push_back(client);
        }
    }

    const double total = median(endToEnd);
    const double wait = median(networkWait);
    const double client = median(restClient);
    std::printf("favorites list: %d favorite ids, a %d-movie catalogue page (%.1f MB), %lld movies resolved\n",
        favoriteCount, catalogueSize, page.size() / 1e6, static_cast<long long>(resolved));
    std::printf("end to end:             %8.1f ms (median of %d)\n", total, rounds);
    std::printf("network wait:           %8.1f ms (the same two requests as bytes)\n", wait);
    std::printf("outside the network:    %8.1f ms = %.0f %% of the end-to-end time\n", total - wait,
        100.0 * (total - wait) / total);
    std::printf("  in the REST client:   %8.1f ms (its answers to the two requests, JSON parsed)\n", client - wait);
    std::printf(
        "  in the repository:    %8.1f ms (5000 records decoded and indexed, favorites resolved)\n", total - client);
    return 0;
}
