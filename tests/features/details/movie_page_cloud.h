#pragma once

// A signed-in viewer's running app over the fake cloud with one movie, "m1", whose
// catalogue record and TMDB record differ, for the movie page's tests and pictures.

#include "support/app_window.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavrin::test {

using namespace Qt::StringLiterals;

inline QJsonObject movieRecord(const QString& name = u"Heat (1995)"_s)
{
    return QJsonObject{{u"id"_s, u"m1"_s}, {u"name"_s, name}, {u"year"_s, 1995}, {u"rating"_s, 7.46},
        {u"duration"_s, 10200}, {u"description"_s, u"The catalogue's plot."_s}, {u"genre"_s, u"Crime, Drama"_s},
        {u"director"_s, u"Michael Mann"_s}, {u"cast"_s, u"Al Pacino, Robert De Niro, Val Kilmer"_s},
        {u"tagline"_s, u"n/a"_s}};
}

inline QJsonObject tmdbRecord()
{
    return QJsonObject{{u"tmdbId"_s, 949}, {u"title"_s, u"Heat"_s}, {u"year"_s, 1995},
        {u"overview"_s, u"Obsessive master thief Neil McCauley leads a top-notch crew."_s}, {u"rating"_s, 7.9},
        {u"tagline"_s, u"A Los Angeles Crime Saga"_s}, {u"genres"_s, QJsonArray{u"Crime"_s, u"Thriller"_s}}};
}

inline FakeResponse dataOf(const QJsonValue& value)
{
    return FakeResponse::json(QJsonObject{{u"data"_s, value}});
}

// The cloud's TMDB search answer.
inline FakeResponse searchAnswer(const QJsonArray& rows)
{
    return FakeResponse::json(QJsonObject{{u"success"_s, true}, {u"data"_s, rows}});
}

// Everything the start-up and the home page ask, answered empty, and the movie with
// TMDB data (`withTmdb`) or without any.
inline void answerMoviePage(AppWindow& app, bool withTmdb = true)
{
    app.cloud.on("GET", u"/playlists"_s, FakeResponse::json(QJsonArray{}));
    for (const QString& list :
        {u"/movies"_s, u"/series"_s, u"/channels"_s, u"/profiles/*/continue-watching"_s, u"/profiles/*/history"_s}) {
        app.cloud.on("GET", list, dataOf(QJsonArray{}));
    }
    app.cloud.on("GET", u"/movies/m1"_s, FakeResponse::json(movieRecord()));
    app.cloud.on("GET", u"/profiles/*/favorites/m1/is-favorited"_s, dataOf(QJsonObject{{u"isFavorited"_s, false}}));
    app.cloud.on("GET", u"/profiles/*/progress/m1"_s, FakeResponse::empty(404));
    app.cloud.on("GET", u"/tmdb/artwork"_s,
        FakeResponse::json(QJsonObject{{u"enabled"_s, true}, {u"data"_s, withTmdb ? tmdbRecord() : QJsonObject{}}}));
}

} // namespace tavrin::test
