#pragma once

#include "core/storage/secure_key_value_store.h"

#include <QCoroTask>
#include <QDateTime>
#include <QLatin1StringView>
#include <QString>
#include <optional>
#include <span>

class Clock;

// Typed access to every persisted value. Nothing is cached: each accessor is one
// round trip to the store, so a value written through one instance is seen by every
// other at once. Store failures (SecureStorageError) reach the caller unchanged;
// stored text that does not fit its encoding is never an error, the default applies.
//
// Encodings: booleans are "true"/"false" and only the exact text "true" reads true;
// integers are decimal text; times are decimal milliseconds since the epoch; words
// from a fixed set fall back to their default both when written and when read.
class SecureStorageService {
public:
    explicit SecureStorageService(SecureKeyValueStore& store);
    SecureStorageService(SecureKeyValueStore& store, const Clock& clock);

    // Session and account.
    QCoro::Task<> saveAccessToken(QString token);
    QCoro::Task<std::optional<QString>> getAccessToken();
    QCoro::Task<> saveRefreshToken(QString token);
    QCoro::Task<std::optional<QString>> getRefreshToken();
    QCoro::Task<> saveUserId(QString userId);
    QCoro::Task<std::optional<QString>> getUserId();
    QCoro::Task<> saveEmail(QString email);
    QCoro::Task<std::optional<QString>> getEmail();
    QCoro::Task<> saveProfileId(QString profileId);
    QCoro::Task<std::optional<QString>> getProfileId();
    QCoro::Task<> deleteProfileId();
    QCoro::Task<> saveProfileName(QString name);
    QCoro::Task<std::optional<QString>> getProfileName();
    QCoro::Task<> deleteProfileName();
    // The flag is only ever set or deleted (by clearAuthData), never stored as false.
    QCoro::Task<> saveServerConnected();
    QCoro::Task<bool> getServerConnected();
    QCoro::Task<bool> isServerConnected();
    QCoro::Task<> saveActivePlaylistId(QString playlistId);
    QCoro::Task<> deleteActivePlaylistId();
    // A positive interval is stored and, when no last-refresh time is stored yet, the
    // schedule starts counting now; zero or less turns the schedule off.
    QCoro::Task<> setCatalogAutoRefreshMinutes(int minutes);
    QCoro::Task<int> getCatalogAutoRefreshMinutes();
    QCoro::Task<> setLastCatalogAutoRefreshAt(QDateTime at);
    QCoro::Task<std::optional<QDateTime>> getLastCatalogAutoRefreshAt();

    // Device, language and layout.
    QCoro::Task<> saveInstallationId(QString installationId);
    QCoro::Task<std::optional<QString>> getInstallationId();
    QCoro::Task<> saveProfileIsKids(bool isKids);
    QCoro::Task<bool> getProfileIsKids();
    QCoro::Task<> saveLocaleCode(QString code);
    QCoro::Task<std::optional<QString>> getLocaleCode();
    QCoro::Task<> setHomeExperienceMode(QString mode);
    QCoro::Task<QString> getHomeExperienceMode();
    QCoro::Task<> setParentalLockEnabled(bool enabled);
    QCoro::Task<bool> getParentalLockEnabled();
    QCoro::Task<> saveParentalLockPin(QString pin);
    QCoro::Task<std::optional<QString>> getParentalLockPin();
    QCoro::Task<> deleteParentalLockPin();
    QCoro::Task<> setForceTvLayout(bool force);
    QCoro::Task<bool> getForceTvLayout();
    QCoro::Task<> setPreferMobileLayout(bool prefer);
    QCoro::Task<bool> getPreferMobileLayout();
    QCoro::Task<> setNotifPlaybackAlerts(bool enabled);
    QCoro::Task<bool> getNotifPlaybackAlerts();
    QCoro::Task<> setNotifSyncAlerts(bool enabled);
    QCoro::Task<bool> getNotifSyncAlerts();
    QCoro::Task<> setNotifPlaylistReload(bool enabled);
    QCoro::Task<bool> getNotifPlaylistReload();
    QCoro::Task<> setNotifNewEpisodes(bool enabled);
    QCoro::Task<bool> getNotifNewEpisodes();

    // Playback.
    // Stored as given; the reader holds it to 5..60 (10 when unset or unreadable).
    QCoro::Task<> setPlaybackSeekSeconds(int seconds);
    QCoro::Task<int> getPlaybackSeekSeconds();
    QCoro::Task<> setPlaybackSubtitlesEnabled(bool enabled);
    QCoro::Task<bool> getPlaybackSubtitlesEnabled();
    QCoro::Task<> setPlaybackAutoplayNext(bool enabled);
    QCoro::Task<bool> getPlaybackAutoplayNext();
    QCoro::Task<> setPlaybackPreferredQuality(QString quality);
    QCoro::Task<QString> getPlaybackPreferredQuality();
    QCoro::Task<> setPlaybackVideoFit(QString fit);
    QCoro::Task<QString> getPlaybackVideoFit();
    QCoro::Task<> setPlaybackVideoAlignment(QString alignment);
    QCoro::Task<QString> getPlaybackVideoAlignment();
    QCoro::Task<> setPlaybackFoldSplitMode(QString mode);
    QCoro::Task<QString> getPlaybackFoldSplitMode();

    // Deletes the session and account keys, one after the other; every other key
    // (installation id, kids flag, preferences) survives.
    QCoro::Task<> clearAuthData();
    // Both the access token and the user id are stored (the empty text counts).
    QCoro::Task<bool> hasValidSession();
    QCoro::Task<bool> hasSelectedProfile();
    // See SecureKeyValueStore::untilAnswering.
    QCoro::Task<bool> untilAnswering();

private:
    struct WordSet {
        QLatin1StringView key;
        std::span<const QLatin1StringView> words;
        QLatin1StringView fallback;

        QString pick(const std::optional<QString>& word) const;
    };

    QCoro::Task<bool> readFlag(QLatin1StringView key, bool whenAbsent);
    QCoro::Task<> writeFlag(QLatin1StringView key, bool value);
    QCoro::Task<std::optional<qint64>> readNumber(QLatin1StringView key);
    QCoro::Task<QString> readWord(WordSet set);
    QCoro::Task<> writeWord(WordSet set, QString word);
    QCoro::Task<bool> isPresent(QLatin1StringView key);

    static const WordSet homeExperienceModes;
    static const WordSet playbackQualities;
    static const WordSet videoFits;
    static const WordSet videoAlignments;
    static const WordSet foldSplitModes;

    SecureKeyValueStore& m_store;
    const Clock& m_clock;
};
