#pragma once

// A home over the fake cloud: the real catalogue repository and sync service for
// profile "p1", a test clock, and time-limit timers that fire only when told.

#include "core/content/catalog_refresh_notifier.h"
#include "core/content/content_fixture.h"
#include "features/home/presentation/cubits/home_cubit.h"
#include "support/manual_one_shot_timer.h"

#include <QJsonArray>

namespace tavrin::test {

using namespace Qt::StringLiterals;

// Numbering starts at 1: prefix c with count 2 gives ids c1 and c2, titled Title c1 and Title c2.
// A count of 0 gives an empty list.
inline QJsonArray numberedTitles(const QString& prefix, int count)
{
    QJsonArray titles;
    for (int i = 1; i <= count; ++i) {
        titles.append(record(prefix + QString::number(i), u"Title "_s + prefix + QString::number(i)));
    }
    return titles;
}

// With the default duration of 100 seconds, the position can be read directly as a percentage
// watched.
inline QJsonObject watchRow(const QString& contentId, int position, int duration = 100)
{
    return QJsonObject{{u"contentId"_s, contentId}, {u"contentType"_s, u"movie"_s}, {u"positionSeconds"_s, position},
        {u"durationSeconds"_s, duration}};
}

struct HomeCloudFixture : ContentFixture {
    CatalogRefreshNotifier catalogNotifier;
    // Plain pointers for firing the timers by hand. Ownership goes to whoever called the factory,
    // so a pointer is valid only while that owner keeps its timer. The list is declared before the
    // cubit so that it exists when the factory first runs and outlives the cubit.
    QList<ManualOneShotTimer*> timers;
    // The factory captures this, so the fixture must stay where it was built and not be copied or
    // moved.
    HomeCubit cubit{catalogNotifier, sync, repository, storage, clock, [this] {
                        auto timer = std::make_unique<ManualOneShotTimer>();
                        timers.append(timer.get());
                        return timer;
                    }};

    // Passing an empty optional builds the home with no profile selected.
    explicit HomeCloudFixture(std::optional<QString> profileId = u"p1"_s)
        : ContentFixture(profileId)
    { }

    // Catalogue pages of the given sizes and continue-watching rows for the movies.
    void answerCatalogue(int titlesPerList, QJsonArray rows = {})
    {
        cloud.on("GET", u"/channels"_s, dataAnswer(numberedTitles(u"c"_s, titlesPerList)));
        cloud.on("GET", u"/movies"_s, dataAnswer(numberedTitles(u"m"_s, titlesPerList)));
        cloud.on("GET", u"/series"_s, dataAnswer(numberedTitles(u"s"_s, titlesPerList)));
        // The star matches any profile, so a test must check the path itself if the profile
        // matters. History stays empty whatever rows are given.
        cloud.on("GET", u"/profiles/*/continue-watching"_s, dataAnswer(rows));
        cloud.on("GET", u"/profiles/*/history"_s, dataAnswer(QJsonArray()));
        cloud.on("DELETE", u"/profiles/*/progress/*"_s, FakeResponse::json(QJsonObject()));
    }

    int catalogueRequests() const
    {
        // Adds up the three lists, so a load that asks for each once raises the count by 3.
        return cloud.count("GET", u"/channels"_s) + cloud.count("GET", u"/movies"_s) + cloud.count("GET", u"/series"_s);
    }

    const HomeLoaded& loaded() const
    {
        // Until the home has loaded, an empty state stands in, so a premature check fails on its
        // values and does not dereference null.
        static const HomeLoaded none;
        return cubit.loaded() ? *cubit.loaded() : none;
    }
    QStringList continueIds() const
    {
        // Keeps the order of the rows, so tests can check sorting as well as content.
        QStringList ids;
        for (const auto& row : loaded().continueWatching) {
            ids.append(row.contentId);
        }
        return ids;
    }
};

} // namespace tavrin::test
