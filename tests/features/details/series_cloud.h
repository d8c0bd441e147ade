#pragma once

// The series, season and episode pages' logic over the real repository, sync service
// and TMDB service talking to the fake cloud, with a recording navigator, for the
// selected profile "p1". Series "s1" ("Show") embeds season 1 (e1, e2) and season 2
// named "Finale" (e3).

#include "core/content/content_fixture.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/widgets/notice_service.h"
#include "features/details/presentation/detail_page_services.h"
#include "support/recording_navigator.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavrin::test {

struct SeriesCloud {
    ContentFixture fixture;
    TmdbArtworkService tmdb{fixture.api};
    RecordingNavigator navigator;
    NoticeService notices{nullptr};

    DetailPageServices services()
    {
        return {.repository = &fixture.repository,
            .sync = &fixture.sync,
            .storage = &fixture.storage,
            .notices = &notices,
            .tmdb = &tmdb,
            .navigator = &navigator};
    }
    FakeCloud& cloud() { return fixture.cloud; }
};

inline QJsonObject episodeJson(const QString& id, int season, int number, std::optional<int> duration = 2700)
{
    QJsonObject json{{QStringLiteral("id"), id}, {QStringLiteral("season"), season},
        {QStringLiteral("episode_num"), number}, {QStringLiteral("name"), QStringLiteral("Episode %1").arg(id)}};
    if (duration) {
        json.insert(QStringLiteral("duration_secs"), *duration);
    }
    return json;
}

inline QJsonObject seasonJson(int number, const QJsonArray& episodes, const QString& name = {})
{
    QJsonObject json{{QStringLiteral("season_number"), number}, {QStringLiteral("episodes"), episodes}};
    if (!name.isEmpty()) {
        json.insert(QStringLiteral("name"), name);
    }
    return json;
}

inline QJsonObject showJson(const QJsonArray& seasons)
{
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("s1")}, {QStringLiteral("name"), QStringLiteral("Show")},
        {QStringLiteral("seasons"), seasons}};
}

inline QJsonObject standardShow()
{
    return showJson({seasonJson(1, {episodeJson(QStringLiteral("e1"), 1, 1), episodeJson(QStringLiteral("e2"), 1, 2)}),
        seasonJson(2, {episodeJson(QStringLiteral("e3"), 2, 1)}, QStringLiteral("Finale"))});
}

inline QJsonObject progressJson(const QString& id, int position, bool completed, const QString& updatedAt = {})
{
    QJsonObject json{{QStringLiteral("contentId"), id}, {QStringLiteral("positionSeconds"), position},
        {QStringLiteral("durationSeconds"), 2700}, {QStringLiteral("isCompleted"), completed}};
    if (!updatedAt.isEmpty()) {
        json.insert(QStringLiteral("updatedAt"), updatedAt);
    }
    return json;
}

// TMDB's answer for one look-up, in the cloud's envelope.
inline FakeResponse tmdbAnswer(const QJsonObject& data)
{
    return FakeResponse::json(QJsonObject{{QStringLiteral("enabled"), true}, {QStringLiteral("data"), data}});
}

} // namespace tavrin::test
