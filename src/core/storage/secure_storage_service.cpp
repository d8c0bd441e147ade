/*
 * Translates typed settings to and from the text values of a SecureKeyValueStore. Flags, numbers
 * and fixed-choice words each have a small read or write helper, and the public methods mostly
 * pair one key with one helper and a default; identifiers, tokens and names pass through
 * unchanged. Getters ask the store on each call, so a value written elsewhere through the same
 * store is seen. Unusable flags, numbers and words become a default instead of an error, while a
 * failed store call is not caught here. The session checks look only at whether keys are present,
 * which is why sign-out deletes keys instead of writing empty text.
 */
#include "core/storage/secure_storage_service.h"

#include "core/storage/secure_storage_keys.h"
#include "core/utils/clock.h"

#include <algorithm>
#include <array>
#include <limits>

namespace keys = SecureStorageKeys;

namespace {

// The exact spelling matters: readFlag compares with this text, case included, so "True" or "1"
// reads as false.
const QString trueText = QStringLiteral("true");
const QString falseText = QStringLiteral("false");

// The default serves an absent or unreadable value; the two limits below apply to a number that
// was read.
constexpr int defaultSeekSeconds = 10;
constexpr int minSeekSeconds = 5;
constexpr int maxSeekSeconds = 60;

// The order of the words in these arrays has no effect, because each set names its fallback
// separately.
constexpr std::array<QLatin1StringView, 2> homeExperienceWords{
    QLatin1StringView("workspace"), QLatin1StringView("browse")};
constexpr std::array<QLatin1StringView, 3> qualityWords{
    QLatin1StringView("hd"), QLatin1StringView("sd"), QLatin1StringView("auto")};
constexpr std::array<QLatin1StringView, 6> fitWords{
    QLatin1StringView("contain"),
    QLatin1StringView("cover"),
    QLatin1StringView("fill"),
    QLatin1StringView("fitWidth"),
    QLatin1StringView("fitHeight"),
    QLatin1StringView("scaleDown"),
};
constexpr std::array<QLatin1StringView, 5> alignmentWords{QLatin1StringView("center"), QLatin1StringView("top"),
    QLatin1StringView("bottom"), QLatin1StringView("left"), QLatin1StringView("right")};
constexpr std::array<QLatin1StringView, 3> foldSplitWords{
    QLatin1StringView("on"), QLatin1StringView("off"), QLatin1StringView("auto")};

// The whole text must be a base-10 number that fits 64 bits: "15" gives 15, while "15s", "1.5",
// the empty text and an overflowing number give nullopt.
std::optional<qint64> parseDecimal(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

// Each set ties a key to its allowed words and its fallback. The fallback should be one of the
// allowed words, or a value written as the fallback would not match on the next read.
const SecureStorageService::WordSet SecureStorageService::homeExperienceModes{
    keys::homeExperienceMode, homeExperienceWords, QLatin1StringView("browse")};
const SecureStorageService::WordSet SecureStorageService::playbackQualities{
    keys::playbackPreferredQuality, qualityWords, QLatin1StringView("auto")};
const SecureStorageService::WordSet SecureStorageService::videoFits{
    keys::playbackVideoFit, fitWords, QLatin1StringView("contain")};
const SecureStorageService::WordSet SecureStorageService::videoAlignments{
    keys::playbackVideoAlignment, alignmentWords, QLatin1StringView("center")};
const SecureStorageService::WordSet SecureStorageService::foldSplitModes{
    keys::playbackFoldSplitMode, foldSplitWords, QLatin1StringView("auto")};

// Serves both reading and writing, so the two directions agree on what is valid. The match is
// exact and case-sensitive: with playbackQualities, "hd" stays "hd", while "HD", "4k" and an
// absent word all give "auto".
QString SecureStorageService::WordSet::pick(const std::optional<QString>& word) const
{
    if (word) {
        for (const QLatin1StringView allowed : words) {
            if (*word == allowed) {
                return *word;
            }
        }
    }
    return fallback;
}

SecureStorageService::SecureStorageService(SecureKeyValueStore& store)
    : SecureStorageService(store, Clock::system())
{ }

// The store is held by reference and must outlive this service and the tasks it hands out. The
// clock is a parameter so that a caller can control the time written when auto-refresh is switched
// on.
SecureStorageService::SecureStorageService(SecureKeyValueStore& store, const Clock& clock)
    : m_store(store)
    , m_clock(clock)
{ }

// The default covers only a missing key. A stored text other than "true" gives false even when
// whenAbsent is true, so a damaged notification flag reads as off, not on.
QCoro::Task<bool> SecureStorageService::readFlag(QLatin1StringView key, bool whenAbsent)
{
    const std::optional<QString> text = co_await m_store.read(key);
    co_return text ? *text == trueText : whenAbsent;
}

// Not a coroutine itself: it hands on the store's task, which the caller must await to learn
// whether the write succeeded.
QCoro::Task<> SecureStorageService::writeFlag(QLatin1StringView key, bool value)
{
    return m_store.write(key, value ? trueText : falseText);
}

// A missing key and a text that is no number both give nullopt, so callers need a single fallback
// for the two.
QCoro::Task<std::optional<qint64>> SecureStorageService::readNumber(QLatin1StringView key)
{
    const std::optional<QString> text = co_await m_store.read(key);
    co_return text ? parseDecimal(*text) : std::nullopt;
}

// The set is taken by value so that the coroutine keeps its own copy while the store's answer is
// pending.
QCoro::Task<QString> SecureStorageService::readWord(WordSet set)
{
    const std::optional<QString> word = co_await m_store.read(set.key);
    co_return set.pick(word);
}

// An unknown word is not refused: the set's fallback is stored in its place. Writing "stretch" to
// videoFits therefore stores "contain" and overwrites the earlier choice.
QCoro::Task<> SecureStorageService::writeWord(WordSet set, QString word)
{
    return m_store.write(set.key, set.pick(word));
}

// Empty text counts as present, because the store tells it apart from an absent key.
QCoro::Task<bool> SecureStorageService::isPresent(QLatin1StringView key)
{
    const std::optional<QString> text = co_await m_store.read(key);
    co_return text.has_value();
}

// Session and account.

QCoro::Task<> SecureStorageService::saveAccessToken(QString token)
{
    return m_store.write(keys::accessToken, token);
}
// Gives nullopt when no token is stored; the text is returned as saved, with no check of its form
// or expiry.
QCoro::Task<std::optional<QString>> SecureStorageService::getAccessToken()
{
    return m_store.read(keys::accessToken);
}
QCoro::Task<> SecureStorageService::saveRefreshToken(QString token)
{
    return m_store.write(keys::refreshToken, token);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getRefreshToken()
{
    return m_store.read(keys::refreshToken);
}
QCoro::Task<> SecureStorageService::saveUserId(QString userId)
{
    return m_store.write(keys::userId, userId);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getUserId()
{
    return m_store.read(keys::userId);
}
QCoro::Task<> SecureStorageService::saveEmail(QString email)
{
    return m_store.write(keys::email, email);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getEmail()
{
    return m_store.read(keys::email);
}
QCoro::Task<> SecureStorageService::saveProfileId(QString profileId)
{
    return m_store.write(keys::profileId, profileId);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getProfileId()
{
    return m_store.read(keys::profileId);
}
// After this hasSelectedProfile gives false, while the token and user id stay, so the session
// itself still counts as valid. The profile's name has its own key and must be deleted separately.
QCoro::Task<> SecureStorageService::deleteProfileId()
{
    return m_store.remove(keys::profileId);
}
QCoro::Task<> SecureStorageService::saveProfileName(QString name)
{
    return m_store.write(keys::profileName, name);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getProfileName()
{
    return m_store.read(keys::profileName);
}
QCoro::Task<> SecureStorageService::deleteProfileName()
{
    return m_store.remove(keys::profileName);
}
// Takes no argument because the false state is the missing key, which clearAuthData brings about.
QCoro::Task<> SecureStorageService::saveServerConnected()
{
    return writeFlag(keys::serverConnected, true);
}
QCoro::Task<bool> SecureStorageService::getServerConnected()
{
    return readFlag(keys::serverConnected, false);
}
// Same answer as getServerConnected, under a name that reads as a question.
QCoro::Task<bool> SecureStorageService::isServerConnected()
{
    return getServerConnected();
}
QCoro::Task<> SecureStorageService::saveActivePlaylistId(QString playlistId)
{
    return m_store.write(keys::activePlaylistId, playlistId);
}
QCoro::Task<> SecureStorageService::deleteActivePlaylistId()
{
    return m_store.remove(keys::activePlaylistId);
}

// A positive interval switches auto-refresh on and makes sure there is a time to count from; zero
// or less switches it off and forgets both values. Going from 60 to 30 minutes keeps the last
// refresh time, so changing the interval does not restart the wait. Switching off and on again
// does, since the time was removed.
QCoro::Task<> SecureStorageService::setCatalogAutoRefreshMinutes(int minutes)
{
    if (minutes <= 0) {
        // The interval goes first: if the second removal fails, the getter already reports 0.
        co_await m_store.remove(keys::catalogAutoRefreshMinutes);
        co_await m_store.remove(keys::lastCatalogAutoRefreshAtMs);
        co_return;
    }
    co_await m_store.write(keys::catalogAutoRefreshMinutes, QString::number(minutes));
    // Awaited into a variable: GCC 12 leaks the awaited task's frame when the co_await
    // stands in an if condition.
    const std::optional<qint64> lastRefresh = co_await readNumber(keys::lastCatalogAutoRefreshAtMs);
    // Without a usable time, the present moment stands in for the last refresh, so the first
    // interval is counted from now. An unreadable stored time is replaced here as well.
    if (!lastRefresh) {
        co_await setLastCatalogAutoRefreshAt(m_clock.now());
    }
}

// Gives 0, the same as switched off, when the value is absent, is no number or does not fit an
// int.
QCoro::Task<int> SecureStorageService::getCatalogAutoRefreshMinutes()
{
    const std::optional<qint64> minutes = co_await readNumber(keys::catalogAutoRefreshMinutes);
    // The range is checked before the cast, since the stored number is 64 bits wide: 3000000000
    // parses well but exceeds a 32-bit int, and so gives 0 instead of a wrapped value.
    const bool fits
        = minutes && *minutes >= std::numeric_limits<int>::min() && *minutes <= std::numeric_limits<int>::max();
    co_return fits ? static_cast<int>(*minutes) : 0;
}

// Milliseconds since the epoch name an instant apart from any time zone: one minute after the
// epoch is stored as "60000", whatever zone the given QDateTime uses.
QCoro::Task<> SecureStorageService::setLastCatalogAutoRefreshAt(QDateTime at)
{
    return m_store.write(keys::lastCatalogAutoRefreshAtMs, QString::number(at.toMSecsSinceEpoch()));
}

// The instant comes back expressed in local time, so the time zone of the saved QDateTime is not
// restored, and parts of a millisecond are lost.
QCoro::Task<std::optional<QDateTime>> SecureStorageService::getLastCatalogAutoRefreshAt()
{
    const std::optional<qint64> ms = co_await readNumber(keys::lastCatalogAutoRefreshAtMs);
    co_return ms ? std::optional<QDateTime>(QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime)) : std::nullopt;
}

// Device, language and layout.

QCoro::Task<> SecureStorageService::saveInstallationId(QString installationId)
{
    return m_store.write(keys::installationId, installationId);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getInstallationId()
{
    return m_store.read(keys::installationId);
}
QCoro::Task<> SecureStorageService::saveProfileIsKids(bool isKids)
{
    return writeFlag(keys::profileIsKids, isKids);
}
// False until a value is saved. The key is not among the session keys, so the last value survives
// clearAuthData.
QCoro::Task<bool> SecureStorageService::getProfileIsKids()
{
    return readFlag(keys::profileIsKids, false);
}
QCoro::Task<> SecureStorageService::saveLocaleCode(QString code)
{
    return m_store.write(keys::localeCode, code);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getLocaleCode()
{
    return m_store.read(keys::localeCode);
}
QCoro::Task<> SecureStorageService::setHomeExperienceMode(QString mode)
{
    return writeWord(homeExperienceModes, mode);
}
// Gives "browse" until "workspace" or "browse" has been stored.
QCoro::Task<QString> SecureStorageService::getHomeExperienceMode()
{
    return readWord(homeExperienceModes);
}
QCoro::Task<> SecureStorageService::setParentalLockEnabled(bool enabled)
{
    return writeFlag(keys::parentalLockEnabled, enabled);
}
QCoro::Task<bool> SecureStorageService::getParentalLockEnabled()
{
    return readFlag(keys::parentalLockEnabled, false);
}
// The PIN is stored as given, with no check of length or digits here, and saving it does not turn
// the lock on; setParentalLockEnabled does that.
QCoro::Task<> SecureStorageService::saveParentalLockPin(QString pin)
{
    return m_store.write(keys::parentalLockPin, pin);
}
QCoro::Task<std::optional<QString>> SecureStorageService::getParentalLockPin()
{
    return m_store.read(keys::parentalLockPin);
}
// Removes the PIN only; the enabled flag keeps its value, so a caller that ends the lock changes
// both.
QCoro::Task<> SecureStorageService::deleteParentalLockPin()
{
    return m_store.remove(keys::parentalLockPin);
}
QCoro::Task<> SecureStorageService::setForceTvLayout(bool force)
{
    return writeFlag(keys::forceTvLayout, force);
}
QCoro::Task<bool> SecureStorageService::getForceTvLayout()
{
    return readFlag(keys::forceTvLayout, false);
}
// Independent of the TV layout flag: setting one does not clear the other, so the code that reads
// them decides which one wins.
QCoro::Task<> SecureStorageService::setPreferMobileLayout(bool prefer)
{
    return writeFlag(keys::preferMobileLayout, prefer);
}
QCoro::Task<bool> SecureStorageService::getPreferMobileLayout()
{
    return readFlag(keys::preferMobileLayout, false);
}
QCoro::Task<> SecureStorageService::setNotifPlaybackAlerts(bool enabled)
{
    return writeFlag(keys::notifPlaybackAlerts, enabled);
}
// The four notification flags default to true, so a new installation has them on until the viewer
// turns one off.
QCoro::Task<bool> SecureStorageService::getNotifPlaybackAlerts()
{
    return readFlag(keys::notifPlaybackAlerts, true);
}
QCoro::Task<> SecureStorageService::setNotifSyncAlerts(bool enabled)
{
    return writeFlag(keys::notifSyncAlerts, enabled);
}
QCoro::Task<bool> SecureStorageService::getNotifSyncAlerts()
{
    return readFlag(keys::notifSyncAlerts, true);
}
QCoro::Task<> SecureStorageService::setNotifPlaylistReload(bool enabled)
{
    return writeFlag(keys::notifPlaylistReload, enabled);
}
QCoro::Task<bool> SecureStorageService::getNotifPlaylistReload()
{
    return readFlag(keys::notifPlaylistReload, true);
}
QCoro::Task<> SecureStorageService::setNotifNewEpisodes(bool enabled)
{
    return writeFlag(keys::notifNewEpisodes, enabled);
}
QCoro::Task<bool> SecureStorageService::getNotifNewEpisodes()
{
    return readFlag(keys::notifNewEpisodes, true);
}

// Playback.

QCoro::Task<> SecureStorageService::setPlaybackSeekSeconds(int seconds)
{
    // Stored without limits, as the getter applies them: 90 is saved as "90" and reads back as 60.
    return m_store.write(keys::playbackSeekSeconds, QString::number(seconds));
}

// Gives 10 when nothing usable is stored, otherwise a number from 5 to 60: a stored 3 reads as 5,
// and 25 stays 25.
QCoro::Task<int> SecureStorageService::getPlaybackSeekSeconds()
{
    const std::optional<qint64> seconds = co_await readNumber(keys::playbackSeekSeconds);
    if (!seconds) {
        co_return defaultSeekSeconds;
    }
    // Clamped as a 64-bit number before narrowing. In the other order 4294967301 would wrap to 5
    // in a 32-bit int and pass for a valid choice; this way it gives 60.
    co_return static_cast<int>(std::clamp<qint64>(*seconds, minSeekSeconds, maxSeekSeconds));
}

QCoro::Task<> SecureStorageService::setPlaybackSubtitlesEnabled(bool enabled)
{
    return writeFlag(keys::playbackSubtitlesEnabled, enabled);
}
// Subtitles start off, while autoplay below starts on.
QCoro::Task<bool> SecureStorageService::getPlaybackSubtitlesEnabled()
{
    return readFlag(keys::playbackSubtitlesEnabled, false);
}
QCoro::Task<> SecureStorageService::setPlaybackAutoplayNext(bool enabled)
{
    return writeFlag(keys::playbackAutoplayNext, enabled);
}
QCoro::Task<bool> SecureStorageService::getPlaybackAutoplayNext()
{
    return readFlag(keys::playbackAutoplayNext, true);
}
QCoro::Task<> SecureStorageService::setPlaybackPreferredQuality(QString quality)
{
    return writeWord(playbackQualities, quality);
}
// Gives "auto" when the stored word is absent or no longer among the allowed ones, so dropping a
// word from the array needs no migration of saved values.
QCoro::Task<QString> SecureStorageService::getPlaybackPreferredQuality()
{
    return readWord(playbackQualities);
}
QCoro::Task<> SecureStorageService::setPlaybackVideoFit(QString fit)
{
    return writeWord(videoFits, fit);
}
QCoro::Task<QString> SecureStorageService::getPlaybackVideoFit()
{
    return readWord(videoFits);
}
QCoro::Task<> SecureStorageService::setPlaybackVideoAlignment(QString alignment)
{
    return writeWord(videoAlignments, alignment);
}
QCoro::Task<QString> SecureStorageService::getPlaybackVideoAlignment()
{
    return readWord(videoAlignments);
}
QCoro::Task<> SecureStorageService::setPlaybackFoldSplitMode(QString mode)
{
    return writeWord(foldSplitModes, mode);
}
// Here "auto" is a choice of its own beside "on" and "off", which is why this setting is a word
// and not a flag.
QCoro::Task<QString> SecureStorageService::getPlaybackFoldSplitMode()
{
    return readWord(foldSplitModes);
}

// Session checks.

QCoro::Task<> SecureStorageService::clearAuthData()
{
    // The keys are removed one at a time, and a removal that throws ends the loop with the later
    // keys still stored. The access token is first in the list, so hasValidSession gives false
    // once that first removal succeeds. Calling again after a failure is fine, since deleting an
    // absent key is not an error.
    for (const QLatin1StringView key : keys::session) {
        co_await m_store.remove(key);
    }
}

// Needs both the access token and the user id, and checks only that they are stored, not that a
// server still accepts them. Without a token the user id is not read, which spares a call to the
// store.
QCoro::Task<bool> SecureStorageService::hasValidSession()
{
    const bool hasToken = co_await isPresent(keys::accessToken);
    if (!hasToken) {
        co_return false;
    }
    co_return co_await isPresent(keys::userId);
}

// Looks at the profile's id alone; a stored profile name without an id does not count.
QCoro::Task<bool> SecureStorageService::hasSelectedProfile()
{
    return isPresent(keys::profileId);
}

// Lets callers that hold only this service wait for the store to recover. A store that does not
// override the method answers false at once.
QCoro::Task<bool> SecureStorageService::untilAnswering()
{
    return m_store.untilAnswering();
}
