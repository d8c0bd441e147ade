#pragma once

// The app signed in with profile "profile-1", its cloud answering series "s1" ("Show":
// season 1 with e1 and e2, season 2 "Finale" with e3), e3 started, e1 watched, the
// series a favorite, and the season lists empty so the pages use the embedded episodes.

#include "series_cloud.h"
#include "support/app_window.h"

#include <QJsonArray>

namespace tavrin::test {

inline void answerSeries(AppWindow& app)
{
    app.storeSignedIn(false);
    QJsonObject show = standardShow();
    show.insert(QStringLiteral("description"), QStringLiteral("A family keeps a lighthouse through one long winter."));
    show.insert(QStringLiteral("genre"), QStringLiteral("Drama, Mystery"));
    show.insert(QStringLiteral("year"), 2021);
    show.insert(QStringLiteral("rating"), 7.8);
    app.cloud.on("GET", QStringLiteral("/series/s1"), FakeResponse::json(show));
    app.cloud.on("GET", QStringLiteral("/series/s1/season/*/episodes"), dataAnswer(QJsonArray()));
    app.cloud.on("GET", QStringLiteral("/profiles/profile-1/favorites/*/is-favorited"),
        FakeResponse::json(QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("isFavorited"), true}}}}));
    app.cloud.on("GET", QStringLiteral("/profiles/profile-1/progress"),
        dataAnswer(QJsonArray{progressJson(QStringLiteral("e1"), 2700, true),
            progressJson(QStringLiteral("e3"), 600, false, QStringLiteral("2026-01-02T10:00:00Z"))}));
    app.cloud.on("GET", QStringLiteral("/profiles/profile-1/progress/*"), FakeResponse::empty(404));
    app.cloud.on("POST", QStringLiteral("/profiles/profile-1/progress"), FakeResponse::json(QJsonObject()));
}

} // namespace tavrin::test
