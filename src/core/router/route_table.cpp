#include "core/router/route_table.h"

#include "core/router/route_arguments.h"

#include <QUrl>

namespace {

QStringList segmentsOf(const QString& path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isParameter(const QString& segment)
{
    return segment.startsWith(QLatin1Char(':'));
}

// Fills `parameters` and answers whether `pattern` matches `segments`.
bool matchSegments(const QStringList& pattern, const QStringList& segments, QHash<QString, QString>* parameters)
{
    if (pattern.size() != segments.size()) {
        return false;
    }
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isParameter(pattern[i])) {
            const QString decoded = QUrl::fromPercentEncoding(segments[i].toUtf8());
            if (decoded.isEmpty()) {
                return false;
            }
            found.insert(pattern[i].mid(1), decoded);
        } else if (pattern[i] != segments[i]) {
            return false;
        }
    }
    *parameters = std::move(found);
    return true;
}

// True when `a` is more specific than `b`: a static segment at the first place they differ.
bool moreSpecific(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
        const bool aParam = isParameter(a[i]);
        const bool bParam = isParameter(b[i]);
        if (aParam != bParam) {
            return !aParam;
        }
    }
    return false;
}

using ArgumentsParser = QVariant (*)(const RouteMatch&);

// A page inside the main shell's tab `branch`; no page file yet shows the placeholder page.
RouteDefinition branchRoute(
    int branch, const char* name, const char* pattern, const char* page = nullptr, ArgumentsParser arguments = nullptr)
{
    return RouteDefinition{
        QString::fromLatin1(name), QString::fromLatin1(pattern), branch, {}, QString::fromLatin1(page), arguments};
}

// A page of its own, outside the main shell.
RouteDefinition topRoute(
    const char* name, const char* pattern, const char* page = nullptr, ArgumentsParser arguments = nullptr)
{
    return branchRoute(-1, name, pattern, page, arguments);
}

// A path that only ever sends the viewer on to `target`.
RouteDefinition redirect(const char* pattern, const char* target)
{
    return RouteDefinition{{}, QString::fromLatin1(pattern), -1, QString::fromLatin1(target), {}, nullptr};
}

QString substitute(const QString& pattern, const QHash<QString, QString>& parameters)
{
    QStringList out;
    for (const QString& segment : segmentsOf(pattern)) {
        if (isParameter(segment)) {
            out.append(QString::fromUtf8(QUrl::toPercentEncoding(parameters.value(segment.mid(1)))));
        } else {
            out.append(segment);
        }
    }
    return QLatin1Char('/') + out.join(QLatin1Char('/'));
}

} // namespace

std::optional<QString> RouteMatch::queryValue(const QString& key) const
{
    if (!query.hasQueryItem(key)) {
        return std::nullopt;
    }
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

RouteTable::RouteTable(QList<RouteDefinition> routes)
    : m_routes(std::move(routes))
{ }

const RouteTable& RouteTable::app()
{
    static const RouteTable table({
        topRoute("splash", "/", "features/auth/presentation/SplashScreen.qml"),
        topRoute("login", "/login", "features/auth/presentation/LoginScreen.qml", &LoginRouteArguments::of),
        topRoute("register", "/register", "features/auth/presentation/RegisterScreen.qml"),
        topRoute("forgotPassword", "/forgot-password", "features/auth/presentation/ForgotPasswordScreen.qml"),
        topRoute("resetPassword", "/reset-password", "features/auth/presentation/ResetPasswordScreen.qml",
            &ResetPasswordRouteArguments::of),
        topRoute("tvPair", "/tv-pair"),
        topRoute("profileSelection", "/profiles", "features/profiles/presentation/ProfileSelectionScreen.qml"),
        topRoute("serverConnection", "/connect-server", "features/onboarding/presentation/ConnectionModeScreen.qml"),
        topRoute(
            "serverCodeEntry", "/connect-server-code", "features/onboarding/presentation/ServerCodeEntryScreen.qml"),
        topRoute(
            "serverManualEntry", "/connect-server-manual", "features/onboarding/presentation/ServerUrlEntryScreen.qml"),
        redirect("/home/history", "/favorites/history"),
        redirect("/history", "/favorites/history"),
        topRoute("approveTv", "/approve-tv", nullptr, &ApproveTvRouteArguments::of),
        topRoute(
            "playback", "/playback", "features/player/presentation/PlaybackScreen.qml", &PlaybackRouteArguments::of),
        branchRoute(0, "home", "/home"),
        branchRoute(1, "liveTv", "/live-tv"),
        branchRoute(1, "liveTvBrowse", "/live-tv/browse"),
        branchRoute(2, "movies", "/movies"),
        branchRoute(2, "movieDetails", "/movies/:id", nullptr, &IdRouteArguments::of),
        branchRoute(3, "series", "/series"),
        branchRoute(3, "seriesDetails", "/series/:id", nullptr, &IdRouteArguments::of),
        branchRoute(3, "episodeList", "/series/:id/season/:season", nullptr, &EpisodeRouteArguments::of),
        branchRoute(
            3, "episodeDetails", "/series/:id/season/:season/episode/:episode", nullptr, &EpisodeRouteArguments::of),
        branchRoute(4, "favorites", "/favorites"),
        branchRoute(4, "favoritesList", "/favorites/list"),
        branchRoute(4, "history", "/favorites/history"),
        branchRoute(5, "search", "/search"),
        branchRoute(6, "settings", "/settings"),
        branchRoute(6, "deviceManagement", "/settings/devices"),
        branchRoute(6, "playlists", "/settings/playlists", "features/playlists/presentation/PlaylistsScreen.qml"),
        branchRoute(
            6, "playlistNew", "/settings/playlists/new", "features/playlists/presentation/PlaylistFormScreen.qml"),
        branchRoute(6, "playlistEdit", "/settings/playlists/:id",
            "features/playlists/presentation/PlaylistFormScreen.qml", &IdRouteArguments::of),
        branchRoute(6, "pairTv", "/settings/pair-tv"),
        branchRoute(6, "playbackSettings", "/settings/playback"),
        branchRoute(6, "notificationsSettings", "/settings/notifications"),
    });
    return table;
}

QString RouteTable::pathOf(const QString& location)
{
    QString path = location.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    if (!path.startsWith(QLatin1Char('/'))) {
        path.prepend(QLatin1Char('/'));
    }
    // "/movies/" and "/movies" are one location.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

const RouteDefinition* RouteTable::find(const QString& name) const
{
    for (const auto& route : m_routes) {
        if (route.name == name) {
            return &route;
        }
    }
    return nullptr;
}

const RouteDefinition* RouteTable::parentOf(const RouteDefinition& route) const
{
    const QStringList segments = segmentsOf(route.pattern);
    const RouteDefinition* parent = nullptr;
    qsizetype parentLength = 0;
    for (const auto& candidate : m_routes) {
        if (candidate.branch != route.branch || &candidate == &route) {
            continue;
        }
        const QStringList candidateSegments = segmentsOf(candidate.pattern);
        if (candidateSegments.size() >= segments.size() || candidateSegments.size() <= parentLength) {
            continue;
        }
        if (candidateSegments == segments.mid(0, candidateSegments.size())) {
            parent = &candidate;
            parentLength = candidateSegments.size();
        }
    }
    return parent;
}

std::optional<RouteMatch> RouteTable::match(const QString& location) const
{
    const QString path = pathOf(location);
    const QStringList segments = segmentsOf(path);

    const RouteDefinition* best = nullptr;
    QHash<QString, QString> bestParameters;
    for (const auto& route : m_routes) {
        QHash<QString, QString> parameters;
        if (!matchSegments(segmentsOf(route.pattern), segments, &parameters)) {
            continue;
        }
        if (!best || moreSpecific(segmentsOf(route.pattern), segmentsOf(best->pattern))) {
            best = &route;
            bestParameters = std::move(parameters);
        }
    }
    if (!best) {
        return std::nullopt;
    }

    RouteMatch match;
    match.route = best;
    match.location = location;
    match.path = path;
    match.pathParameters = bestParameters;
    const qsizetype queryStart = location.indexOf(QLatin1Char('?'));
    if (queryStart >= 0) {
        match.query = QUrlQuery(location.mid(queryStart + 1).section(QLatin1Char('#'), 0, 0));
    }
    if (best->isShellRoute()) {
        for (const RouteDefinition* route = best; route; route = parentOf(*route)) {
            match.stackPaths.prepend(substitute(route->pattern, bestParameters));
        }
        match.stackPaths.last() = path; // the page itself keeps the spelling it was reached by
    } else {
        match.stackPaths = {path};
    }
    return match;
}
