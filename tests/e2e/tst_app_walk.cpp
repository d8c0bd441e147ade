// The whole app walked as a viewer walks it: the real program against the local cloud
// on an X display, with real key and pointer events, checking what each page shows and
// what reached the cloud. Screenshots of every step go to build/e2e-screenshots.

#include "app_walk.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace tavrin::e2e;

namespace {

constexpr int pageWait = 30000;

// The title the TV walk marked as a favorite, looked for again under favorites.
QString tvFavoriteTitle;

// The request line's path, e.g. "/api/v1/profiles" of "GET /api/v1/profiles 200 [bearer]".
QString pathOf(const QString& line)
{
    return line.section(u' ', 1, 1).section(u'?', 0, 0);
}

// The app's own English texts that read otherwise in Arabic, from its message table.
QSet<QString> englishOnlyMessages()
{
    QFile file(qEnvironmentVariable("TAVRIN_SOURCE_DIR") + u"/src/core/l10n/messages.json"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QSet<QString> english;
    const QJsonObject messages = QJsonDocument::fromJson(file.readAll()).object();
    for (auto message = messages.begin(); message != messages.end(); ++message) {
        const QString en = message.value().toObject().value(u"en"_s).toString();
        if (!en.isEmpty() && en != message.value().toObject().value(u"ar"_s).toString()) {
            english.insert(en);
        }
    }
    return english;
}

// The app's text of message `key` in `language` ("en" or "ar").
QString message(const QString& key, const QString& language)
{
    QFile file(qEnvironmentVariable("TAVRIN_SOURCE_DIR") + u"/src/core/l10n/messages.json"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object().value(key).toObject().value(language).toString();
}

// "1:05" → 65, "1:02:03" → 3723.
int clockSeconds(const QString& clock)
{
    int seconds = 0;
    for (const QString& part : clock.split(u':')) {
        seconds = seconds * 60 + part.trimmed().toInt();
    }
    return seconds;
}

// The query value `name` of a location such as "/playback?contentId=…&contentType=episode".
QString queryValue(const QString& location, const QString& name)
{
    return QUrlQuery(QUrl(location).query()).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

class AppWalkTest : public QObject {
    Q_OBJECT

private:
    // The sign-in page by pointer and keys, then the PIN profile and its PIN: ends on home.
    static void signInAndPickThePinProfile(AppWalk& walk)
    {
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"loginEmail"_s), pageWait);
        walk.shot(u"sign-in"_s);
        QVERIFY(walk.click(u"loginEmail"_s));
        walk.type(walk.cloud().email());
        QVERIFY(walk.click(u"loginPassword"_s));
        walk.type(walk.cloud().password());
        QVERIFY(walk.click(u"loginSubmit"_s));

        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"profileSelectionScreen"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"profileName"_s, u"Family"_s), pageWait);
        walk.shot(u"profiles"_s);
        walk.click(*walk.itemWithText(u"profileName"_s, u"Family"_s));
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"pinField"_s), pageWait);
        walk.type(walk.cloud().pin());
        walk.shot(u"pin"_s);
        walk.key(u"Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/home"_s, pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.itemsStartingWith(u"movieCard_"_s).isEmpty(), pageWait);
        walk.shot(u"home"_s);
    }

    // Seconds played as the player's clock shows them ("0:07 / 0:40" → 7); -1 while the
    // clock is not shown.
    static int shownSecondsPlayed(AppWalk& walk)
    {
        const std::optional<ShownItem> clock = walk.item(u"playbackTimeIndicator"_s);
        return clock && clock->text.contains(u'/') ? clockSeconds(clock->text.section(u'/', 0, 0)) : -1;
    }

    // The same by pointer, which wakes the controls (they hide while playing).
    static int playedSeconds(AppWalk& walk)
    {
        if (const std::optional<ShownItem> screen = walk.item(u"playbackScreen"_s)) {
            walk.hover(*screen);
        }
        return shownSecondsPlayed(walk);
    }

    // The ids of the titles home shows under "continue watching".
    static QStringList continuingIds(AppWalk& walk)
    {
        QStringList ids;
        for (const ShownItem& card : walk.itemsStartingWith(u"continueCard_"_s)) {
            ids.append(card.name.mid(13));
        }
        return ids;
    }

    // A stored position asks whether to resume; the walk starts over.
    static void startOverIfAsked(AppWalk& walk)
    {
        if (QTest::qWaitFor([&] { return walk.item(u"resumeChoiceStartOver"_s).has_value(); }, 3000)) {
            walk.click(u"resumeChoiceStartOver"_s);
        }
    }

    static qsizetype requestsMatching(AppWalk& walk, const QString& pattern)
    {
        return walk.cloud().requests().filter(QRegularExpression(pattern)).size();
    }

    // What `find` finds, wholly inside the page named `page`: the page is scrolled down,
    // as a viewer turns the wheel, until it is.
    static std::optional<ShownItem> inView(
        AppWalk& walk, const QString& page, const std::function<std::optional<ShownItem>(const ShownItem&)>& find)
    {
        // One notch a turn: a card's height in view is never stepped over.
        for (int turn = 0; turn < 40; ++turn) {
            const std::optional<ShownItem> area = walk.item(page);
            if (!area) {
                return std::nullopt;
            }
            if (std::optional<ShownItem> found = find(*area)) {
                // A press on a page still gliding from the wheel only stops it: wait
                // until what was found holds still.
                for (int poll = 0; poll < 20; ++poll) {
                    QTest::qWait(150);
                    const std::optional<ShownItem> again = find(*area);
                    if (again && again->x == found->x && again->y == found->y) {
                        return again;
                    }
                    found = again;
                    if (!found) {
                        break;
                    }
                }
                if (found) {
                    return found;
                }
                continue;
            }
            walk.wheelDown(*area);
            QTest::qWait(300);
        }
        return std::nullopt;
    }

    static std::optional<ShownItem> inView(AppWalk& walk, const QString& page, const QString& objectName)
    {
        return inView(walk, page, [&](const ShownItem& area) -> std::optional<ShownItem> {
            const std::optional<ShownItem> found = walk.item(objectName);
            return found && area.contains(*found) ? found : std::nullopt;
        });
    }

    // A card whose name starts with `prefix` and whose id is not in `except`, in view on `page`.
    static std::optional<ShownItem> cardInView(
        AppWalk& walk, const QString& page, const QString& prefix, const QStringList& except = {})
    {
        return inView(walk, page, [&](const ShownItem& area) -> std::optional<ShownItem> {
            for (const ShownItem& card : walk.itemsStartingWith(prefix)) {
                if (!except.contains(card.name.mid(prefix.size())) && area.contains(card)) {
                    return card;
                }
            }
            return std::nullopt;
        });
    }

    // From home: a movie that is not in "continue watching" yet, its details, a favorite,
    // playing to the first frame, a seek, and back home where it now continues.
    static void watchAMovie(AppWalk& walk)
    {
        const std::optional<ShownItem> card = cardInView(walk, u"homeScreen"_s, u"movieCard_"_s, continuingIds(walk));
        QVERIFY(card);
        const QString movieId = card->name.mid(10);
        walk.click(*card);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"movieDetailsScreen"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.item(u"heroTitle"_s).value_or(ShownItem{}).text.isEmpty(), pageWait);
        const QString title = walk.item(u"heroTitle"_s)->text;
        QCOMPARE(walk.location(), u"/movies/"_s + QString::fromLatin1(QUrl::toPercentEncoding(movieId)));
        walk.shot(u"movie-details"_s);

        QVERIFY(walk.click(u"favoriteButton"_s));
        QTRY_COMPARE_WITH_TIMEOUT(requestsMatching(walk, u"^POST /api/v1/profiles/[^/]+/favorites 20"_s), 1, pageWait);

        QVERIFY(walk.click(u"playButton"_s));
        startOverIfAsked(walk);
        // The clock runs once the first frame is up.
        QTRY_VERIFY_WITH_TIMEOUT(playedSeconds(walk) >= 1, pageWait);
        QCOMPARE(queryValue(walk.location(), u"contentId"_s), movieId);
        walk.shot(u"movie-playing"_s);
        const int before = playedSeconds(walk);
        QVERIFY(walk.click(u"skipForward10Button"_s));
        QTRY_VERIFY_WITH_TIMEOUT(playedSeconds(walk) >= before + 9, pageWait);
        walk.shot(u"movie-seeked"_s);

        QVERIFY(walk.clickUntil(u"playerBackButton"_s, [&] { return walk.item(u"movieDetailsScreen"_s).has_value(); }));
        QTRY_VERIFY_WITH_TIMEOUT(requestsMatching(walk, u"^POST /api/v1/profiles/[^/]+/progress 20"_s) >= 1, pageWait);
        QVERIFY(walk.clickUntil(u"topNavLink0"_s, [&] { return walk.location() == u"/home"_s; }));
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"continueCard_"_s + movieId), pageWait);
        walk.shot(u"continue-watching"_s);
        // And among the favorites.
        QVERIFY(walk.clickUntil(u"topNavLink3"_s, [&] { return walk.item(u"hubFavorites"_s).has_value(); }));
        QVERIFY(walk.clickUntil(u"hubFavorites"_s, [&] { return walk.item(u"favoritesScreen"_s).has_value(); }));
        QTRY_VERIFY_WITH_TIMEOUT(
            walk.itemsStartingWith(u"movieCard_"_s + movieId).size() > 0 || walk.texts().contains(title), pageWait);
        walk.shot(u"favorites"_s);
    }

    // A series from home: a season, an episode, played; the intro skipped from its
    // prompt, and up next moving on to the following episode in the same player.
    static void watchAnEpisode(AppWalk& walk)
    {
        QVERIFY(walk.clickUntil(u"topNavLink0"_s, [&] { return walk.location() == u"/home"_s; }));
        QTRY_VERIFY_WITH_TIMEOUT(cardInView(walk, u"homeScreen"_s, u"seriesCard_"_s), pageWait);
        const ShownItem card = *cardInView(walk, u"homeScreen"_s, u"seriesCard_"_s);
        const QString seriesId = card.name.mid(11);
        walk.click(card);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"seriesDetailsScreen"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"seasonCard_1"_s), pageWait);
        walk.shot(u"series-details"_s);
        const std::optional<ShownItem> season = inView(walk, u"seriesDetailsScreen"_s, u"seasonCard_1"_s);
        QVERIFY(season);
        walk.click(*season);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"episodeListScreen"_s), pageWait);
        const QString firstEpisode = seriesId + u"-s1e1"_s;
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"episodeListRow_"_s + firstEpisode), pageWait);
        walk.shot(u"episode-list"_s);
        const std::optional<ShownItem> row = inView(walk, u"episodeListScreen"_s, u"episodeListRow_"_s + firstEpisode);
        QVERIFY(row);
        walk.click(*row);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"episodeDetailsScreen"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"playButton"_s), pageWait);
        walk.shot(u"episode-details"_s);
        QVERIFY(walk.click(u"playButton"_s));
        startOverIfAsked(walk);
        QTRY_VERIFY_WITH_TIMEOUT(playedSeconds(walk) >= 1, pageWait);
        QCOMPARE(queryValue(walk.location(), u"contentId"_s), firstEpisode);

        const QString skipIntro = message(u"skipIntro"_s, walk.rightToLeft() ? u"ar"_s : u"en"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"skipPromptLabel"_s, skipIntro), pageWait);
        walk.shot(u"skip-intro-prompt"_s);
        const int beforeSkip = playedSeconds(walk);
        QVERIFY(walk.click(u"skipPromptButton"_s));
        QTRY_VERIFY_WITH_TIMEOUT(playedSeconds(walk) > beforeSkip + 3, pageWait);
        walk.shot(u"intro-skipped"_s);

        // At the credits up next shows and, left alone, moves on in place.
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"upNextButton"_s), 2 * pageWait);
        walk.shot(u"up-next"_s);
        const QString secondEpisode = seriesId + u"-s1e2"_s;
        QTRY_COMPARE_WITH_TIMEOUT(queryValue(walk.location(), u"contentId"_s), secondEpisode, 2 * pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(playedSeconds(walk) >= 1, pageWait);
        walk.shot(u"next-episode-playing"_s);
        QVERIFY(walk.clickUntil(u"playerBackButton"_s, [&] { return !walk.item(u"playbackScreen"_s); }));
        QVERIFY(walk.clickUntil(u"topNavLink0"_s, [&] { return walk.location() == u"/home"_s; }));
    }

    static bool showsTextStartingWith(AppWalk& walk, const QString& start)
    {
        const QStringList texts = walk.texts();
        return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& text) { return text.startsWith(start); });
    }

    static void searchATitle(AppWalk& walk)
    {
        QVERIFY(walk.clickUntil(u"topNavLink2"_s, [&] { return walk.item(u"searchField"_s).has_value(); }));
        QVERIFY(walk.click(u"searchField"_s));
        walk.type(u"Silver River"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"searchResults"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(showsTextStartingWith(walk, u"Silver River "_s), pageWait);
        walk.shot(u"search"_s);
    }

    // The movie categories of the library, as the sidebar lists them.
    static QStringList movieCategories(AppWalk& walk)
    {
        if (!walk.clickUntil(u"topNavLink1"_s, [&] { return walk.item(u"hubMovies"_s).has_value(); })
            || !walk.clickUntil(u"hubMovies"_s, [&] { return walk.item(u"categoryLabel"_s).has_value(); })) {
            return {};
        }
        QStringList categories;
        [[maybe_unused]] const bool listed = QTest::qWaitFor(
            [&] {
                categories.clear();
                for (const ShownItem& label : walk.items(u"categoryLabel"_s)) {
                    categories.append(label.text);
                }
                return categories.size() > 1;
            },
            pageWait);
        return categories;
    }

    static void switchThePlaylist(AppWalk& walk)
    {
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"activePlaylistName"_s, u"Local Xtream"_s), pageWait);
        QVERIFY(walk.click(u"activePlaylistPill"_s));
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"playlistSwitchRow"_s, u"Local M3U"_s), pageWait);
        walk.shot(u"playlist-switcher"_s);
        walk.click(*walk.itemWithText(u"playlistSwitchRow"_s, u"Local M3U"_s));
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"activePlaylistName"_s, u"Local M3U"_s), pageWait);
        QVERIFY(walk.cloud().requests().filter(u"POST /api/v1/playlists/playlist-m3u/activate 200"_s).size() == 1);
        // And back, so the rest of the walk sees the Xtream catalogue.
        QVERIFY(walk.clickUntil(u"activePlaylistPill"_s,
            [&] { return walk.itemWithText(u"playlistSwitchRow"_s, u"Local Xtream"_s).has_value(); }));
        walk.click(*walk.itemWithText(u"playlistSwitchRow"_s, u"Local Xtream"_s));
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"activePlaylistName"_s, u"Local Xtream"_s), pageWait);
    }

    // The kids profile sees the catalogue without its adult categories.
    static void switchToTheKidsProfile(AppWalk& walk)
    {
        QVERIFY(movieCategories(walk).contains(u"Adult Movies"_s));
        walk.shot(u"movies-family"_s);
        QVERIFY(walk.clickUntil(u"topNavSwitchProfile"_s, [&] { return walk.item(u"dialogConfirm"_s).has_value(); }));
        QVERIFY(walk.click(u"dialogConfirm"_s));
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"profileName"_s, u"Kids"_s), pageWait);
        walk.click(*walk.itemWithText(u"profileName"_s, u"Kids"_s));
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/home"_s, pageWait);
        const QStringList kidsCategories = movieCategories(walk);
        QVERIFY(!kidsCategories.isEmpty());
        QVERIFY(!kidsCategories.contains(u"Adult Movies"_s));
        walk.shot(u"movies-kids"_s);
    }

    static void signOut(AppWalk& walk)
    {
        QVERIFY(walk.clickUntil(u"topNavSignOut"_s, [&] { return walk.item(u"dialogConfirm"_s).has_value(); }));
        walk.shot(u"sign-out"_s);
        QVERIFY(walk.click(u"dialogConfirm"_s));
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"loginEmail"_s), pageWait);
        QTRY_COMPARE(walk.cloud().requests().filter(u"POST /api/v1/auth/logout"_s).size(), 1);
    }

    // The TV shows a code; a phone of the account approves it, and the TV signs in.
    static void signInByPairing(AppWalk& walk)
    {
        // A TV opens on pairing; from the sign-in page the remote gets there too.
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"pairCode"_s) || walk.item(u"loginPairDevice"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        if (!walk.item(u"pairCode"_s)) {
            QVERIFY(walk.arrowTo(u"loginPairDevice"_s));
            walk.key(u"Return"_s);
        }
        QString code;
        QTRY_VERIFY_WITH_TIMEOUT(
            (code = walk.item(u"pairCode"_s).value_or(ShownItem{}).text.remove(u' ')).size() >= 4, pageWait);
        walk.shot(u"tv-pair-code"_s);
        QVERIFY(walk.cloud().approvePairingAsPhone(code));
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"profileSelectionScreen"_s), pageWait);
    }

    // The profile card showing `name`, by the remote.
    static std::optional<ShownItem> tvProfileCard(AppWalk& walk, const QString& name)
    {
        const std::optional<ShownItem> label = walk.itemWithText(u"profileName"_s, name);
        for (const ShownItem& card : walk.items(u"tvProfileCard"_s)) {
            if (label && card.contains(label->x, label->y)) {
                return card;
            }
        }
        return std::nullopt;
    }

    static void pickThePinProfileByRemote(AppWalk& walk)
    {
        QTRY_VERIFY_WITH_TIMEOUT(tvProfileCard(walk, u"Family"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        walk.shot(u"tv-profiles"_s);
        QVERIFY(walk.arrowTo([&] { return tvProfileCard(walk, u"Family"_s); }));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"keypadKey1"_s), pageWait);
        for (const QChar digit : walk.cloud().pin()) {
            QVERIFY(walk.arrowTo(u"keypadKey"_s + digit));
            walk.key(u"Return"_s);
        }
        walk.shot(u"tv-pin"_s);
        if (walk.location() != u"/home"_s) {
            QVERIFY(walk.arrowTo(u"keypadSubmit"_s));
            walk.key(u"Return"_s);
        }
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/home"_s, pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.itemsStartingWith(u"movieCard_"_s).isEmpty(), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        walk.shot(u"tv-home"_s);
    }

    // Seconds played, by the remote: Up wakes the controls with the clock, which then hide
    // by themselves (Back would leave the player when they are hidden already).
    static int playedSecondsByRemote(AppWalk& walk)
    {
        if (!walk.item(u"playbackTimeIndicator"_s)) {
            walk.key(u"Up"_s);
        }
        int seconds = -1;
        [[maybe_unused]] const bool shown = QTest::qWaitFor(
            [&] {
                seconds = shownSecondsPlayed(walk);
                return seconds >= 0;
            },
            5000);
        return seconds;
    }

    static bool controlsHidden(AppWalk& walk) { return !walk.item(u"playbackTimeIndicator"_s); }

    static void startOverIfAskedByRemote(AppWalk& walk)
    {
        if (QTest::qWaitFor([&] { return walk.item(u"resumeChoiceStartOver"_s).has_value(); }, 3000)) {
            QVERIFY(walk.arrowTo(u"resumeChoiceStartOver"_s));
            walk.key(u"Return"_s);
        }
    }

    // The movie walk by remote: a movie card of home's rails, its details with a favorite,
    // playing, a seek, Back twice to home, where it continues.
    static void watchAMovieByRemote(AppWalk& walk)
    {
        const QStringList watching = continuingIds(walk);
        QString movieId;
        for (const ShownItem& card : walk.itemsStartingWith(u"movieCard_"_s)) {
            if (!watching.contains(card.name.mid(10))) {
                movieId = card.name.mid(10);
                break;
            }
        }
        QVERIFY(!movieId.isEmpty());
        QVERIFY(walk.arrowTo(u"movieCard_"_s + movieId, 40));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"movieDetailsScreen"_s), pageWait);
        // The page's first action takes the focus.
        QTRY_VERIFY_WITH_TIMEOUT(walk.hasFocusIn(u"playTvButton"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.item(u"heroTitle"_s).value_or(ShownItem{}).text.isEmpty(), pageWait);
        tvFavoriteTitle = walk.item(u"heroTitle"_s)->text;
        walk.shot(u"tv-movie-details"_s);
        QVERIFY(walk.arrowTo(u"favoriteTvButton"_s));
        walk.key(u"Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(requestsMatching(walk, u"^POST /api/v1/profiles/[^/]+/favorites 20"_s), 1, pageWait);

        QVERIFY(walk.arrowTo(u"playTvButton"_s));
        walk.key(u"Return"_s);
        startOverIfAskedByRemote(walk);
        QTRY_VERIFY_WITH_TIMEOUT(playedSecondsByRemote(walk) >= 1, pageWait);
        walk.shot(u"tv-movie-playing"_s);
        const int before = playedSecondsByRemote(walk);
        QTRY_VERIFY_WITH_TIMEOUT(controlsHidden(walk), pageWait);
        walk.key(u"Right"_s);
        QTRY_VERIFY_WITH_TIMEOUT(playedSecondsByRemote(walk) >= before + 9, pageWait);
        walk.shot(u"tv-movie-seeked"_s);
        QTRY_VERIFY_WITH_TIMEOUT(controlsHidden(walk), pageWait);
        walk.key(u"Escape"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"movieDetailsScreen"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        walk.key(u"Escape"_s);
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/home"_s, pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"continueCard_"_s + movieId), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        walk.shot(u"tv-continue-watching"_s);
    }

    // The episode walk by remote: a series card, the season menu, an episode, the intro
    // skipped from the prompt that takes the focus, up next moving on in place.
    static void watchAnEpisodeByRemote(AppWalk& walk)
    {
        const QList<ShownItem> cards = walk.itemsStartingWith(u"seriesCard_"_s);
        QVERIFY(!cards.isEmpty());
        const QString seriesId = cards.first().name.mid(11);
        QVERIFY(walk.arrowTo(cards.first().name, 40));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"tvSeriesDetailBody"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"tvSeasonMenu"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        walk.shot(u"tv-series-details"_s);
        QVERIFY(walk.arrowTo(u"tvSeasonMenu"_s));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"seasonChoice_1"_s), pageWait);
        walk.shot(u"tv-season-picker"_s);
        QVERIFY(walk.arrowTo(u"seasonChoice_1"_s));
        QVERIFY(walk.pressUntil(u"Return"_s, [&] { return !walk.item(u"seasonChoice_1"_s); }));
        const QString firstEpisode = seriesId + u"-s1e1"_s;
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"tvEpisodeRow_"_s + firstEpisode), pageWait);
        QVERIFY(walk.arrowTo(u"tvEpisodeRow_"_s + firstEpisode, 40));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"episodeDetailsScreen"_s) || walk.item(u"playbackScreen"_s), pageWait);
        if (walk.item(u"episodeDetailsScreen"_s)) {
            QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"playTvButton"_s), pageWait);
            walk.shot(u"tv-episode-details"_s);
            QVERIFY(walk.arrowTo(u"playTvButton"_s));
            walk.key(u"Return"_s);
        }
        startOverIfAskedByRemote(walk);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"playbackScreen"_s), pageWait);
        QTRY_COMPARE_WITH_TIMEOUT(queryValue(walk.location(), u"contentId"_s), firstEpisode, pageWait);

        // The prompt takes the focus; the select key skips.
        const QString skipIntro = message(u"skipIntro"_s, walk.rightToLeft() ? u"ar"_s : u"en"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"skipPromptLabel"_s, skipIntro), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.hasFocusIn(u"skipPromptButton"_s), pageWait);
        walk.shot(u"tv-skip-intro-prompt"_s);
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.itemWithText(u"skipPromptLabel"_s, skipIntro), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(playedSecondsByRemote(walk) >= 12, pageWait);

        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"upNextButton"_s), 2 * pageWait);
        walk.shot(u"tv-up-next"_s);
        QTRY_COMPARE_WITH_TIMEOUT(queryValue(walk.location(), u"contentId"_s), seriesId + u"-s1e2"_s, 2 * pageWait);
        // The player put in place keeps the remote: the focus is on it, not lost.
        QTRY_VERIFY_WITH_TIMEOUT(walk.hasFocusIn(u"playbackScreen"_s), pageWait);
        walk.shot(u"tv-next-episode"_s);
        // Back, with the controls hidden, leaves the player for the page it came from.
        QTRY_VERIFY_WITH_TIMEOUT(controlsHidden(walk), pageWait);
        walk.key(u"Escape"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.item(u"playbackScreen"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        for (int i = 0; i < 4 && walk.location() != u"/home"_s; ++i) {
            walk.key(u"Escape"_s);
            QTest::qWait(700);
        }
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/home"_s, pageWait);
    }

    static void browseTheMoviesTabByRemote(AppWalk& walk)
    {
        QVERIFY(walk.pressUntilFocused(u"Up"_s, u"tvTabBar"_s, 40));
        QVERIFY(walk.arrowTo(u"tvTab2"_s));
        walk.key(u"Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/movies"_s, pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"categoryLabel"_s), pageWait);
        // Down leaves the tab bar for a control of the page.
        walk.key(u"Down"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.hasFocusIn(u"tvTabBar"_s) && walk.focusedItem(), pageWait);
        walk.shot(u"tv-movies"_s);
        QVERIFY(walk.pressUntilFocused(u"Up"_s, u"tvTabBar"_s));
    }

    // Opens the TV tab `tab` from wherever the focus is, going up to the tab bar first.
    static void openTvTab(AppWalk& walk, int tab, const QString& location)
    {
        QVERIFY(walk.pressUntilFocused(u"Up"_s, u"tvTabBar"_s, 40));
        QVERIFY(walk.arrowTo(u"tvTab"_s + QString::number(tab)));
        walk.key(u"Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), location, pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
    }

    static void findTheFavoriteByRemote(AppWalk& walk)
    {
        QVERIFY(!tvFavoriteTitle.isEmpty());
        openTvTab(walk, 5, u"/favorites"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.texts().contains(tvFavoriteTitle), pageWait);
        walk.shot(u"tv-favorites"_s);
    }

    // Search by remote: Enter on the search field opens the on-screen keyboard, the
    // arrows and Enter type, Done closes it; Down goes on to the results.
    static void searchATitleByRemote(AppWalk& walk)
    {
        openTvTab(walk, 4, u"/search"_s);
        // The tab the remote pressed keeps the focus; the field is one step down.
        QVERIFY(walk.arrowTo(u"searchField"_s));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"tvKeyboard"_s), pageWait);
        for (const QChar letter : u"silver"_s) {
            QVERIFY(walk.arrowTo(u"tvKey_"_s + letter));
            walk.key(u"Return"_s);
        }
        QTRY_COMPARE_WITH_TIMEOUT(walk.item(u"tvKeyboardText"_s).value_or(ShownItem{}).text, u"silver"_s, pageWait);
        walk.shot(u"tv-search-keyboard"_s);
        QVERIFY(walk.arrowTo(u"tvKeyDone"_s));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.item(u"tvKeyboard"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.hasFocusIn(u"searchField"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(showsTextStartingWith(walk, u"Silver River "_s), pageWait);
        // A text is searched once it rests (the remote rests between letters), each text
        // once, never a single letter; the last is the whole word.
        const QStringList searches = walk.cloud().requests().filter(QRegularExpression(u"^GET /api/v1/search\\?"_s));
        QVERIFY(!searches.isEmpty());
        QVERIFY2(searches.last().contains(u"q=silver&"_s), qPrintable(searches.last()));
        QCOMPARE(QSet<QString>(searches.cbegin(), searches.cend()).size(), searches.size());
        QVERIFY(searches.filter(u"q=s&"_s).isEmpty());
        QVERIFY(walk.pressUntil(u"Down"_s, [&] { return walk.hasFocusIn(u"searchResults"_s); }));
        walk.shot(u"tv-search"_s);
    }

    // Settings by remote: switch to the kids profile (no adult categories), then sign out.
    static void switchToKidsAndSignOutByRemote(AppWalk& walk)
    {
        openTvTab(walk, 7, u"/settings"_s);
        QVERIFY(walk.arrowTo(u"switchProfileRow"_s, 40));
        walk.key(u"Return"_s);
        if (QTest::qWaitFor([&] { return walk.item(u"dialogConfirm"_s).has_value(); }, 3000)) {
            QVERIFY(walk.arrowTo(u"dialogConfirm"_s));
            walk.key(u"Return"_s);
        }
        QTRY_VERIFY_WITH_TIMEOUT(tvProfileCard(walk, u"Kids"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        QVERIFY(walk.arrowTo([&] { return tvProfileCard(walk, u"Kids"_s); }));
        walk.key(u"Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/home"_s, pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);

        openTvTab(walk, 2, u"/movies"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.items(u"categoryLabel"_s).size() > 1, pageWait);
        QVERIFY(!walk.itemWithText(u"categoryLabel"_s, u"Adult Movies"_s));
        walk.shot(u"tv-movies-kids"_s);

        openTvTab(walk, 7, u"/settings"_s);
        QVERIFY(walk.arrowTo(u"signOutRow"_s, 60));
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"dialogConfirm"_s), pageWait);
        QVERIFY(walk.arrowTo(u"dialogConfirm"_s));
        walk.shot(u"tv-sign-out"_s);
        walk.key(u"Return"_s);
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"pairCode"_s) || walk.item(u"loginPairDevice"_s), pageWait);
        QTRY_COMPARE_WITH_TIMEOUT(walk.cloud().requests().filter(u"POST /api/v1/auth/logout"_s).size(), 1, pageWait);
    }

    static void switchThePlaylistByRemote(AppWalk& walk)
    {
        const auto switchTo = [&](const QString& name) {
            QVERIFY(walk.arrowTo(u"activePlaylistPill"_s));
            walk.key(u"Return"_s);
            QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"playlistSwitchRow"_s, name), pageWait);
            QVERIFY(walk.arrowTo([&] { return walk.itemWithText(u"playlistSwitchRow"_s, name); }));
            walk.key(u"Return"_s);
            QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"activePlaylistName"_s, name), pageWait);
            // The remote still has a control to move from.
            QTRY_VERIFY_WITH_TIMEOUT(walk.focusedItem(), pageWait);
        };
        switchTo(u"Local M3U"_s);
        walk.shot(u"tv-playlist-switched"_s);
        switchTo(u"Local Xtream"_s);
    }

    // The app's own English texts on screen, outside the title pages' favorite button,
    // which keeps its two English labels in every language.
    static QStringList englishShown(AppWalk& walk)
    {
        static const QSet<QString> english = [] {
            QSet<QString> texts = englishOnlyMessages();
            texts.remove(u"Favorited"_s);
            texts.remove(u"Add to favorites"_s);
            return texts;
        }();
        QStringList shown;
        for (const QString& text : walk.texts()) {
            if (english.contains(text)) {
                shown.append(text);
            }
        }
        return shown;
    }

    static void verifyNoEnglishShown(AppWalk& walk)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(
            englishShown(walk).isEmpty(), qPrintable(englishShown(walk).join(u" | "_s)), pageWait);
    }

    // The settings' language toggle turns the whole app to Arabic at once: no English text
    // of the app's own is left on screen, and the layout reads from the right. Every page
    // the walk shows afterwards is checked the same way.
    static void switchToArabic(AppWalk& walk)
    {
        QVERIFY(!walk.rightToLeft());
        QVERIFY(englishOnlyMessages().size() > 100);
        QVERIFY(walk.clickUntil(u"topNavLink4"_s, [&] { return walk.item(u"settingsScreen"_s).has_value(); }));
        const std::optional<ShownItem> toggle = inView(walk, u"settingsScreen"_s, u"language_ar"_s);
        QVERIFY(toggle);
        walk.shot(u"settings-english"_s);
        QVERIFY(walk.clickUntil(u"language_ar"_s, [&] { return walk.rightToLeft(); }));
        QCOMPARE(walk.location(), u"/settings"_s);
        verifyNoEnglishShown(walk);
        // The brand moved to the right end of the bar.
        const std::optional<ShownItem> bar = walk.item(u"webTopNavBar"_s);
        const std::optional<ShownItem> brand = walk.item(u"topNavBrand"_s);
        QVERIFY(bar && brand);
        QVERIFY2(brand->x > bar->x, qPrintable(u"brand at %1, bar centre at %2"_s.arg(brand->x).arg(bar->x)));
        walk.checkEveryShot(&verifyNoEnglishShown);
        walk.shot(u"settings-arabic"_s);
        QVERIFY(walk.clickUntil(u"topNavLink0"_s, [&] { return walk.location() == u"/home"_s; }));
        QTRY_VERIFY_WITH_TIMEOUT(!walk.itemsStartingWith(u"movieCard_"_s).isEmpty(), pageWait);
        walk.shot(u"home-arabic"_s);
    }

    // What reached the cloud: the bearer token only to the API, the chosen profile on every
    // API call made for it.
    static void verifyRequestLog(AppWalk& walk)
    {
        const QStringList requests = walk.cloud().requests();
        QVERIFY(!requests.isEmpty());
        static const QRegularExpression profileHeader(uR"(\[profile ([^\]]+)\])"_s);
        QString chosenProfile;
        for (const QString& line : requests) {
            const QString path = pathOf(line);
            QVERIFY2(path.startsWith(u"/api/v1/"_s) || !line.contains(u"[bearer]"_s), qPrintable(line));
            const QRegularExpressionMatch profile = profileHeader.match(line);
            if (profile.hasMatch()) {
                chosenProfile = profile.captured(1);
            }
            // Once a profile is chosen, the catalogue and library calls name it.
            const bool profileScoped = path.startsWith(u"/api/v1/movies"_s) || path.startsWith(u"/api/v1/series"_s)
                || path.startsWith(u"/api/v1/channels"_s) || path.contains(u"/continue-watching"_s);
            if (profileScoped) {
                QVERIFY2(profile.hasMatch(), qPrintable(line));
            }
        }
        QVERIFY(!chosenProfile.isEmpty());

        // Every title id holds a slash: sent unencoded it would name another path.
        static const QRegularExpression rawTitleId(uR"((^|/)(mv|sr|ch)/\d)"_s);
        bool sawEncodedId = false;
        for (const QString& line : requests) {
            const QString path = pathOf(line);
            QVERIFY2(!rawTitleId.match(path).hasMatch(), qPrintable(line));
            sawEncodedId = sawEncodedId || path.contains(u"%2F"_s);
        }
        QVERIFY(sawEncodedId);

        // Nothing read twice in a row: the second answer could not have differed.
        for (qsizetype i = 1; i < requests.size(); ++i) {
            const QString& line = requests.at(i);
            QVERIFY2(!line.startsWith(u"GET "_s) || line != requests.at(i - 1), qPrintable(line));
        }
    }

    // Starts the app for one walk and takes `steps` in order, each from where the one before
    // left the app; the walk stops at the first failure. Then checks what reached the cloud.
    static void walkThrough(
        const QString& name, AppWalk::Layout layout, std::initializer_list<void (*)(AppWalk&)> steps)
    {
        AppWalk walk(name);
        QVERIFY2(walk.start(layout), qPrintable(walk.failure()));
        for (const auto step : steps) {
            step(walk);
            if (QTest::currentTestFailed()) {
                walk.shot(u"failed"_s);
                walk.keepRequestLog();
                return;
            }
        }
        walk.keepRequestLog();
        verifyRequestLog(walk);
    }

private slots:
    void desktopWalkByPointerAndKeys()
    {
        walkThrough(u"desktop"_s, AppWalk::Layout::Desktop,
            {&signInAndPickThePinProfile, &watchAMovie, &watchAnEpisode, &searchATitle, &switchThePlaylist,
                &switchToTheKidsProfile, &signOut});
    }

    void arabicWalkFromTheLanguageToggle()
    {
        walkThrough(u"arabic"_s, AppWalk::Layout::Desktop,
            {&signInAndPickThePinProfile, &switchToArabic, &watchAMovie, &watchAnEpisode, &searchATitle,
                &switchThePlaylist, &switchToTheKidsProfile, &signOut});
    }

    void tvWalkByRemoteKeysOnly()
    {
        walkThrough(u"tv"_s, AppWalk::Layout::Tv,
            {&signInByPairing, &pickThePinProfileByRemote, &watchAMovieByRemote, &watchAnEpisodeByRemote,
                &findTheFavoriteByRemote, &searchATitleByRemote, &browseTheMoviesTabByRemote,
                &switchThePlaylistByRemote, &switchToKidsAndSignOutByRemote});
    }
};

QTEST_MAIN(AppWalkTest)
#include "tst_app_walk.moc"
