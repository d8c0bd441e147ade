/*
 * Sets up one test's backend: the constructor publishes the repository and the notifier, then
 * registers canned replies for the category and title paths. Search replies are separate, so a
 * test that searches must call answerSearches() before it types. The destructor withdraws both
 * services.
 */
#pragma once

// The catalogue pages' services over the fake cloud, offered by type as the app offers
// them, with a catalogue of movies, series and channels in a few categories.

#include "catalog_cloud.h"
#include "core/content/catalog_refresh_notifier.h"
#include "core/content/content_repository.h"
#include "core/state/service_offer.h"

namespace tavrin::test {

// Declare it before the window that shows the pages: locals are destroyed in reverse order, so the
// services then outlive the pages using them.
struct CatalogPagesFixture {
    ContentFixture content;
    CatalogRefreshNotifier notifier;

    CatalogPagesFixture()
    {
        ServiceOffer<ContentRepository>::set(&content.repository);
        ServiceOffer<CatalogRefreshNotifier>::set(&notifier);
        // Drama is listed before Action, yet the TV test expects Down from categoryAll to land on
        // vod_1, so the page does not simply keep this order. The totals are sums of the counts,
        // 32 + 18 = 50 and 840 + 1210 = 2050; Crime carries no item_count at all.
        content.cloud.on("GET", QStringLiteral("/categories"),
            categoriesAnswer({categoryJson(QStringLiteral("vod_2"), QStringLiteral("Drama"), 840),
                                 categoryJson(QStringLiteral("vod_1"), QStringLiteral("Action"), 1210),
                                 categoryJson(QStringLiteral("live_1"), QStringLiteral("News"), 32),
                                 categoryJson(QStringLiteral("live_2"), QStringLiteral("أخبار"), 18),
                                 categoryJson(QStringLiteral("series_1"), QStringLiteral("Crime"))},
                QJsonObject{
                    {QStringLiteral("live"), 50}, {QStringLiteral("vod"), 2050}, {QStringLiteral("series"), 0}}));
        answerTitles(QStringLiteral("/movies"), QStringLiteral("m"));
        answerTitles(QStringLiteral("/series"), QStringLiteral("s"));
        answerTitles(QStringLiteral("/channels"), QStringLiteral("c"));
    }
    ~CatalogPagesFixture()
    {
        // Runs before the members are destroyed, so no offer is left pointing at a dead object.
        ServiceOffer<ContentRepository>::set(nullptr);
        ServiceOffer<CatalogRefreshNotifier>::set(nullptr);
    }
    // The offers hold the addresses of this object's members, and a copy's destructor would
    // withdraw them while the original is still in use.
    CatalogPagesFixture(const CatalogPagesFixture&) = delete;
    CatalogPagesFixture& operator=(const CatalogPagesFixture&) = delete;

    // Every search finds 8 movies, 6 series and 5 channels.
    void answerSearches()
    {
        content.cloud.on("GET", QStringLiteral("/search"),
            FakeResponse::json(QJsonObject{{QStringLiteral("data"),
                QJsonObject{{QStringLiteral("movies"), numberedTitles(QStringLiteral("m"), 1, 8)},
                    {QStringLiteral("series"), numberedTitles(QStringLiteral("s"), 1, 6)},
                    {QStringLiteral("channels"), numberedTitles(QStringLiteral("c"), 1, 5)}}}}));
    }

    // 40 titles a page, the sort key in each name so a new order shows.
    void answerTitles(const QString& path, const QString& prefix)
    {
        // The prefix is captured by value because the handler runs after this function has
        // returned. Only the sort key is read: sort=rating gives "rating 0" to "rating 39",
        // whatever the category or page asked for.
        content.cloud.on("GET", path, [prefix](const RecordedRequest& request) {
            QJsonArray rows;
            const QString sort = request.query.queryItemValue(QStringLiteral("sort"));
            for (int i = 0; i < 40; ++i) {
                rows.append(record(prefix + QString::number(i), QStringLiteral("%1 %2").arg(sort).arg(i)));
            }
            return dataAnswer(rows);
        });
    }
};

} // namespace tavrin::test
