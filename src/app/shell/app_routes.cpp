/*
 * Builds the one table that ties every path of the app to a page document, a tab branch and, where
 * the page takes input, a parser for its arguments. Three small helpers turn rows of literals into
 * route definitions, and the table is made from these rows plus the main shell's document on first
 * use. The branch numbers are shared with the shell's tab tables, which map them to phone items
 * and TV chips, so both sides have to change together.
 */
#include "app/shell/app_routes.h"

#include "core/router/route_arguments.h"

namespace {

using ArgumentsParser = QVariant (*)(const RouteMatch&);

// A page inside the main shell's tab `branch`.
RouteDefinition branchRoute(
    int branch, const char* name, const char* pattern, const char* page, ArgumentsParser arguments = nullptr)
{
    // The fields are filled by position: name, pattern, branch, redirect target, page, parser. The
    // empty fourth field marks a row that shows a page instead of sending the viewer on. A null
    // parser is for pages that take nothing from the path or query.
    return RouteDefinition{
        QString::fromLatin1(name), QString::fromLatin1(pattern), branch, {}, QString::fromLatin1(page), arguments};
}

// A page of its own, outside the main shell.
RouteDefinition topRoute(const char* name, const char* pattern, const char* page, ArgumentsParser arguments = nullptr)
{
    // Branch -1 stands for no tab, so such a page belongs to none of the branches 0 to 6.
    return branchRoute(-1, name, pattern, page, arguments);
}

// A path that only ever sends the viewer on to `target`.
RouteDefinition redirect(const char* pattern, const char* target)
{
    // Only the pattern and the target are set; a redirect has no name, page or parser, and its
    // branch is -1 because the target's own row decides where the viewer lands.
    return RouteDefinition{{}, QString::fromLatin1(pattern), -1, QString::fromLatin1(target), {}, nullptr};
}

// The branches are 0 home, 1 live TV, 2 movies, 3 series, 4 favorites, 5 search and 6 settings. A
// details page carries the branch of its list, so its tab stays highlighted: "/movies/42" is in
// branch 2, like "/movies".
QList<RouteDefinition> appRoutes()
{
    // "/settings/playlists/new" also fits the pattern "/settings/playlists/:id", with "new" as the
    // id. Keep the literal row first, so that a lookup in list order finds the empty form. Both
    // rows show the same form page, and only the second hands it an id. History likewise has one
    // real page, under favorites, and the two other history paths redirect to it.
    return {
        topRoute("splash", "/", "features/auth/presentation/SplashScreen.qml"),
        topRoute("login", "/login", "features/auth/presentation/LoginScreen.qml", &LoginRouteArguments::of),
        topRoute("register", "/register", "features/auth/presentation/RegisterScreen.qml"),
        topRoute("forgotPassword", "/forgot-password", "features/auth/presentation/ForgotPasswordScreen.qml"),
        topRoute("resetPassword", "/reset-password", "features/auth/presentation/ResetPasswordScreen.qml",
            &ResetPasswordRouteArguments::of),
        topRoute("tvPair", "/tv-pair", "features/pairing/presentation/PairWithPhoneScreen.qml"),
        topRoute("profileSelection", "/profiles", "features/profiles/presentation/ProfileSelectionScreen.qml"),
        topRoute("serverConnection", "/connect-server", "features/onboarding/presentation/ConnectionModeScreen.qml"),
        topRoute(
            "serverCodeEntry", "/connect-server-code", "features/onboarding/presentation/ServerCodeEntryScreen.qml"),
        topRoute(
            "serverManualEntry", "/connect-server-manual", "features/onboarding/presentation/ServerUrlEntryScreen.qml"),
        redirect("/home/history", "/favorites/history"),
        redirect("/history", "/favorites/history"),
        topRoute("approveTv", "/approve-tv", "features/pairing/presentation/ApproveTvScreen.qml",
            &ApproveTvRouteArguments::of),
        topRoute(
            "playback", "/playback", "features/player/presentation/PlaybackScreen.qml", &PlaybackRouteArguments::of),
        branchRoute(0, "home", "/home", "features/home/presentation/HomeScreen.qml"),
        branchRoute(1, "liveTv", "/live-tv", "features/catalog/presentation/LibraryTabScreen.qml"),
        branchRoute(1, "liveTvBrowse", "/live-tv/browse", "features/catalog/presentation/LiveTvScreen.qml"),
        branchRoute(2, "movies", "/movies", "features/catalog/presentation/MoviesScreen.qml"),
        branchRoute(2, "movieDetails", "/movies/:id", "features/details/presentation/MovieDetailsScreen.qml",
            &IdRouteArguments::of),
        branchRoute(3, "series", "/series", "features/catalog/presentation/SeriesScreen.qml"),
        branchRoute(3, "seriesDetails", "/series/:id", "features/details/presentation/SeriesDetailsScreen.qml",
            &IdRouteArguments::of),
        branchRoute(3, "episodeList", "/series/:id/season/:season",
            "features/details/presentation/EpisodeListScreen.qml", &EpisodeRouteArguments::of),
        branchRoute(3, "episodeDetails", "/series/:id/season/:season/episode/:episode",
            "features/details/presentation/EpisodeDetailsScreen.qml", &EpisodeRouteArguments::of),
        branchRoute(4, "favorites", "/favorites", "features/catalog/presentation/SavedTabScreen.qml"),
        branchRoute(4, "favoritesList", "/favorites/list", "features/catalog/presentation/FavoritesScreen.qml"),
        branchRoute(4, "history", "/favorites/history", "features/home/presentation/HistoryScreen.qml"),
        branchRoute(5, "search", "/search", "features/catalog/presentation/SearchScreen.qml"),
        branchRoute(6, "settings", "/settings", "features/settings/presentation/SettingsScreen.qml"),
        branchRoute(
            6, "deviceManagement", "/settings/devices", "features/devices/presentation/DeviceManagementScreen.qml"),
        branchRoute(6, "playlists", "/settings/playlists", "features/playlists/presentation/PlaylistsScreen.qml"),
        branchRoute(
            6, "playlistNew", "/settings/playlists/new", "features/playlists/presentation/PlaylistFormScreen.qml"),
        branchRoute(6, "playlistEdit", "/settings/playlists/:id",
            "features/playlists/presentation/PlaylistFormScreen.qml", &IdRouteArguments::of),
        branchRoute(6, "pairTv", "/settings/pair-tv", "features/pairing/presentation/TvPairingScreen.qml"),
        branchRoute(
            6, "playbackSettings", "/settings/playback", "features/settings/presentation/PlaybackSettingsScreen.qml"),
        branchRoute(6, "notificationsSettings", "/settings/notifications",
            "features/settings/presentation/NotificationsSettingsScreen.qml"),
    };
}

} // namespace

// Hands out a reference to the same table on every call; it stays valid until the static is
// destroyed at program exit.
const RouteTable& AppRoutes::table()
{
    // A function-local static is built on the first call, once even when threads race for it, so
    // no other static's initialization order matters.
    static const RouteTable table(appRoutes(), QStringLiteral("app/shell/MainShell.qml"));
    return table;
}
