/*
 * Turns a matched location into the typed arguments its page reads. The static `of` functions have
 * the signature of RouteDefinition::arguments and wrap their result in a QVariant, which
 * PageStackModel hands out through ArgumentsRole. Values come from the match's decoded query and
 * path parameters, and numbers go through parseDecimalInt. Optional values stay std::optional in
 * C++ and pass through nullable when QML reads them.
 */
#include "core/router/route_arguments.h"

namespace {

template <typename T> QVariant nullable(const std::optional<T>& value)
{
    // A QVariant holding nullptr reads as null in QML, whereas an empty QVariant would read as
    // undefined.
    return value ? QVariant::fromValue(*value) : QVariant::fromValue(nullptr);
}

std::optional<int> pathNumber(const RouteMatch& match, const QString& name)
{
    const auto it = match.pathParameters.constFind(name);
    // A missing parameter and one that is not a number both end as none, so callers can't tell
    // them apart.
    return it == match.pathParameters.constEnd() ? std::nullopt : parseDecimalInt(*it);
}

} // namespace

std::optional<int> parseDecimalInt(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        // A sign counts only in first place and with something after it: "-15" passes, while "-",
        // "1-5" and "1.5" give none.
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')) && trimmed.size() > 1;
        if (!sign && (c < QLatin1Char('0') || c > QLatin1Char('9'))) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    // Digits alone are not enough: "3000000000" passes the loop but does not fit an int, so toInt
    // clears ok and the result is none.
    return ok ? std::optional(value) : std::nullopt;
}

PlaybackRouteArguments PlaybackRouteArguments::from(const RouteMatch& match)
{
    PlaybackRouteArguments arguments;
    arguments.contentId = match.queryValue(QStringLiteral("contentId")).value_or(QString());
    // The default stands in for a missing parameter only; "contentType=" with nothing after it
    // stays empty.
    arguments.contentType = match.queryValue(QStringLiteral("contentType")).value_or(QStringLiteral("movie"));
    if (const auto start = match.queryValue(QStringLiteral("startPosition"))) {
        arguments.startPosition = parseDecimalInt(*start);
    }
    // An empty id is treated like a missing one, which keeps seriesId either unset or non-empty.
    if (const auto series = match.queryValue(QStringLiteral("seriesId")); series && !series->isEmpty()) {
        arguments.seriesId = *series;
    }
    if (const auto tmdb = match.queryValue(QStringLiteral("seriesTmdbId"))) {
        arguments.seriesTmdbId = parseDecimalInt(*tmdb);
    }
    return arguments;
}

std::optional<QString> approveTvCode(const RouteMatch& match)
{
    // Presence decides, not content: "?c=&code=12" gives an empty code, not "12".
    if (auto c = match.queryValue(QStringLiteral("c"))) {
        return c;
    }
    return match.queryValue(QStringLiteral("code"));
}

QVariant PlaybackRouteArguments::of(const RouteMatch& match)
{
    return QVariant::fromValue(from(match));
}

QVariant PlaybackRouteArguments::startPositionValue() const
{
    return nullable(startPosition);
}

QVariant PlaybackRouteArguments::seriesIdValue() const
{
    return nullable(seriesId);
}

QVariant PlaybackRouteArguments::seriesTmdbIdValue() const
{
    return nullable(seriesTmdbId);
}

QVariant LoginRouteArguments::of(const RouteMatch& match)
{
    return QVariant::fromValue(
        LoginRouteArguments{match.queryValue(QStringLiteral("impersonate")).value_or(QString()).trimmed()});
}

QVariant ResetPasswordRouteArguments::of(const RouteMatch& match)
{
    return QVariant::fromValue(
        ResetPasswordRouteArguments{match.queryValue(QStringLiteral("token")).value_or(QString())});
}

QVariant IdRouteArguments::of(const RouteMatch& match)
{
    return QVariant::fromValue(IdRouteArguments{match.pathParameters.value(QStringLiteral("id"))});
}

EpisodeRouteArguments EpisodeRouteArguments::from(const RouteMatch& match)
{
    EpisodeRouteArguments arguments;
    arguments.seriesId = match.pathParameters.value(QStringLiteral("id"));
    arguments.season = pathNumber(match, QStringLiteral("season"));
    // Stays none for a season location, whose pattern has no `:episode`.
    arguments.episode = pathNumber(match, QStringLiteral("episode"));
    return arguments;
}

QVariant EpisodeRouteArguments::of(const RouteMatch& match)
{
    return QVariant::fromValue(from(match));
}

QVariant EpisodeRouteArguments::seasonValue() const
{
    return nullable(season);
}

QVariant EpisodeRouteArguments::episodeValue() const
{
    return nullable(episode);
}

QVariant ApproveTvRouteArguments::of(const RouteMatch& match)
{
    return QVariant::fromValue(ApproveTvRouteArguments{approveTvCode(match)});
}

QVariant ApproveTvRouteArguments::codeValue() const
{
    return nullable(code);
}
