// The typed accessors over the secure store: key names, encodings, defaults and the
// session operations, against the in-memory store.

#include "core/storage/secure_storage_error.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "support/await.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QTest>
#include <functional>

using namespace tavrin::test;
namespace keys = SecureStorageKeys;

namespace {

// One on/off setting as data, so a single loop can put all of them through the same checks. The
// std::function members wrap member functions of the service and take the service as their first
// argument: flag.set(storage, true).
struct FlagAccessor {
    QString key;
    std::function<QCoro::Task<>(SecureStorageService&, bool)> set;
    std::function<QCoro::Task<bool>(SecureStorageService&)> get;
    // What the getter gives when the store has no entry for the key.
    bool whenAbsent;
};

// The four notification flags and autoplay read true when absent, the other five false. A new flag
// with the same storage rule needs only a line here to be covered by the tests that loop over this
// list.
const QList<FlagAccessor>& flagAccessors()
{
    using S = SecureStorageService;
    static const QList<FlagAccessor> accessors{
        {keys::profileIsKids, &S::saveProfileIsKids, &S::getProfileIsKids, false},
        {keys::parentalLockEnabled, &S::setParentalLockEnabled, &S::getParentalLockEnabled, false},
        {keys::forceTvLayout, &S::setForceTvLayout, &S::getForceTvLayout, false},
        {keys::preferMobileLayout, &S::setPreferMobileLayout, &S::getPreferMobileLayout, false},
        {keys::notifPlaybackAlerts, &S::setNotifPlaybackAlerts, &S::getNotifPlaybackAlerts, true},
        {keys::notifSyncAlerts, &S::setNotifSyncAlerts, &S::getNotifSyncAlerts, true},
        {keys::notifPlaylistReload, &S::setNotifPlaylistReload, &S::getNotifPlaylistReload, true},
        {keys::notifNewEpisodes, &S::setNotifNewEpisodes, &S::getNotifNewEpisodes, true},
        {keys::playbackSubtitlesEnabled, &S::setPlaybackSubtitlesEnabled, &S::getPlaybackSubtitlesEnabled, false},
        {keys::playbackAutoplayNext, &S::setPlaybackAutoplayNext, &S::getPlaybackAutoplayNext, true},
    };
    return accessors;
}

// One free-text value as data. The getter returns an optional, because an absent text and an empty
// one are different answers.
struct TextAccessor {
    QString key;
    std::function<QCoro::Task<>(SecureStorageService&, QString)> save;
    std::function<QCoro::Task<std::optional<QString>>(SecureStorageService&)> get;
    std::function<QCoro::Task<>(SecureStorageService&)> remove; // empty when the key has no delete operation
};

// Only the profile id, the profile name and the parental lock pin have a delete operation here.
// The active playlist id is not in this list and is checked by its own calls in
// textKeepsAbsentApartFromEmpty.
const QList<TextAccessor>& textAccessors()
{
    using S = SecureStorageService;
    static const QList<TextAccessor> accessors{
        {keys::accessToken, &S::saveAccessToken, &S::getAccessToken, {}},
        {keys::refreshToken, &S::saveRefreshToken, &S::getRefreshToken, {}},
        {keys::userId, &S::saveUserId, &S::getUserId, {}},
        {keys::email, &S::saveEmail, &S::getEmail, {}},
        {keys::profileId, &S::saveProfileId, &S::getProfileId, &S::deleteProfileId},
        {keys::profileName, &S::saveProfileName, &S::getProfileName, &S::deleteProfileName},
        {keys::installationId, &S::saveInstallationId, &S::getInstallationId, {}},
        {keys::localeCode, &S::saveLocaleCode, &S::getLocaleCode, {}},
        {keys::parentalLockPin, &S::saveParentalLockPin, &S::getParentalLockPin, &S::deleteParentalLockPin},
    };
    return accessors;
}

// A setting that takes one of a fixed set of words. Its getter returns a plain QString, not an
// optional, since an absent or unknown word reads as the default.
struct WordAccessor {
    std::function<QCoro::Task<>(SecureStorageService&, QString)> set;
    std::function<QCoro::Task<QString>(SecureStorageService&)> get;
};

// Finds the accessors by key, so that the data rows only need to carry text. A key missing from
// the table gives empty functions, and calling one of those throws std::bad_function_call.
WordAccessor wordAccessor(const QString& key)
{
    using S = SecureStorageService;
    static const QHash<QString, WordAccessor> accessors{
        {keys::homeExperienceMode, {&S::setHomeExperienceMode, &S::getHomeExperienceMode}},
        {keys::playbackPreferredQuality, {&S::setPlaybackPreferredQuality, &S::getPlaybackPreferredQuality}},
        {keys::playbackVideoFit, {&S::setPlaybackVideoFit, &S::getPlaybackVideoFit}},
        {keys::playbackVideoAlignment, {&S::setPlaybackVideoAlignment, &S::getPlaybackVideoAlignment}},
        {keys::playbackFoldSplitMode, {&S::setPlaybackFoldSplitMode, &S::getPlaybackFoldSplitMode}},
    };
    return accessors.value(key);
}

// The stored text, or "<absent>", so comparisons print something readable.
QString storedText(const MemorySecureStore& store, const QString& key)
{
    return store.value(key).value_or(QStringLiteral("<absent>"));
}

// Every key of the store with a value that is not a default.
void fillEveryKey(MemorySecureStore& store)
{
    // Where a setting has a default, the value here differs from it: flags that are true when
    // absent hold false, and the seek step is 30, not 10. An entry that got lost therefore shows
    // when it is read.
    const QList<QPair<QLatin1StringView, QString>> values{
        {keys::accessToken, "a"},
        {keys::refreshToken, "r"},
        {keys::userId, "u1"},
        {keys::email, "v@example.com"},
        {keys::profileId, "p1"},
        {keys::profileName, "Ana"},
        {keys::serverConnected, "true"},
        {keys::activePlaylistId, "pl1"},
        {keys::catalogAutoRefreshMinutes, "60"},
        {keys::lastCatalogAutoRefreshAtMs, "1700000000000"},
        {keys::installationId, "install-1"},
        {keys::profileIsKids, "true"},
        {keys::localeCode, "ar"},
        {keys::homeExperienceMode, "workspace"},
        {keys::parentalLockEnabled, "true"},
        {keys::parentalLockPin, "1234"},
        {keys::forceTvLayout, "true"},
        {keys::preferMobileLayout, "true"},
        {keys::notifPlaybackAlerts, "false"},
        {keys::notifSyncAlerts, "false"},
        {keys::notifPlaylistReload, "false"},
        {keys::notifNewEpisodes, "false"},
        {keys::playbackSeekSeconds, "30"},
        {keys::playbackSubtitlesEnabled, "true"},
        {keys::playbackAutoplayNext, "false"},
        {keys::playbackPreferredQuality, "hd"},
        {keys::playbackVideoFit, "cover"},
        {keys::playbackVideoAlignment, "top"},
        {keys::playbackFoldSplitMode, "on"},
    };
    // When the count is wrong, QCOMPARE marks the test as failed and returns from this helper
    // only; the caller goes on with a store that was not filled.
    QCOMPARE(values.size(), 29);
    for (const auto& [key, value] : values) {
        store.set(key, value);
    }
}

} // namespace

class SecureStorageServiceTest : public QObject {
    Q_OBJECT

private slots:
    void freshStoreReadsTheDefaults()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);

        // Numbers, words and flags have a default to fall back on, while texts and the last
        // refresh time come back as an empty optional.
        QCOMPARE(await(storage.getPlaybackSeekSeconds()), 10);
        QCOMPARE(await(storage.getHomeExperienceMode()), QString("browse"));
        QCOMPARE(await(storage.getPlaybackPreferredQuality()), QString("auto"));
        QCOMPARE(await(storage.getPlaybackVideoFit()), QString("contain"));
        QCOMPARE(await(storage.getPlaybackVideoAlignment()), QString("center"));
        QCOMPARE(await(storage.getPlaybackFoldSplitMode()), QString("auto"));
        QCOMPARE(await(storage.getCatalogAutoRefreshMinutes()), 0);
        QVERIFY(!await(storage.getLastCatalogAutoRefreshAt()).has_value());
        QCOMPARE(await(storage.isServerConnected()), false);
        QCOMPARE(await(storage.hasValidSession()), false);
        QCOMPARE(await(storage.hasSelectedProfile()), false);
        for (const FlagAccessor& flag : flagAccessors()) {
            QVERIFY2(await(flag.get(storage)) == flag.whenAbsent, qPrintable(flag.key));
        }
        for (const TextAccessor& text : textAccessors()) {
            QVERIFY2(!await(text.get(storage)).has_value(), qPrintable(text.key));
        }
        QVERIFY(store.keys().isEmpty()); // reading never writes defaults back
    }

    void flagsAreStoredAsTrueOrFalseAndOnlyTheExactTextTrueReadsTrue()
    {
        for (const FlagAccessor& flag : flagAccessors()) {
            // A fresh store for each flag, so no entry of the flag before it can influence the
            // result.
            MemorySecureStore store;
            SecureStorageService storage(store);
            // The bytes need a variable of their own: key points into them and is used as the
            // failure message until the end of the loop body.
            const QByteArray keyName = flag.key.toUtf8();
            const char* key = keyName.constData();

            await(flag.set(storage, true));
            QVERIFY2(storedText(store, flag.key) == "true", key);
            QVERIFY2(await(flag.get(storage)), key);
            // For flags that are true when absent this shows that a stored false is honoured and
            // not replaced by the default.
            await(flag.set(storage, false));
            QVERIFY2(storedText(store, flag.key) == "false", key);
            QVERIFY2(!await(flag.get(storage)), key);
            // These are put into the store directly, past the setter. Flags that default to true
            // must read false here as well: the default stands in for a missing entry, not for an
            // unreadable one.
            for (const QString& notTrue : {QString("True"), QString("1"), QString("yes"), QString("")}) {
                store.set(flag.key, notTrue);
                QVERIFY2(!await(flag.get(storage)), qPrintable(flag.key + " holding " + notTrue));
            }
        }
    }

    void serverConnectedIsOnlyEverWrittenAsTrue()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        await(storage.saveServerConnected());
        QCOMPARE(storedText(store, keys::serverConnected), QString("true"));
        QVERIFY(await(storage.isServerConnected()));
        // Both getters report the same flag.
        QVERIFY(await(storage.getServerConnected()));
        // The comparison is case-sensitive, so only the lower-case text counts as connected.
        store.set(keys::serverConnected, "TRUE");
        QVERIFY(!await(storage.isServerConnected()));
    }

    void textKeepsAbsentApartFromEmpty()
    {
        for (const TextAccessor& text : textAccessors()) {
            MemorySecureStore store;
            SecureStorageService storage(store);
            const QByteArray keyName = text.key.toUtf8();
            const char* key = keyName.constData();

            // The spaces at both ends have to survive: texts are stored as given, without
            // trimming.
            await(text.save(storage, " value with spaces "));
            QVERIFY2(storedText(store, text.key) == " value with spaces ", key);
            QVERIFY2(await(text.get(storage)) == QString(" value with spaces "), key);
            await(text.save(storage, ""));
            // An empty optional is not equal to QString(""), so this also proves that the entry is
            // present.
            QVERIFY2(await(text.get(storage)) == QString(""), key);
            // An empty std::function is false, which skips the keys without a delete operation.
            if (text.remove) {
                await(text.remove(storage));
                QVERIFY2(!store.contains(text.key), key);
                await(text.remove(storage)); // deleting an absent key is fine
            }
        }

        MemorySecureStore store;
        SecureStorageService storage(store);
        await(storage.saveActivePlaylistId("pl-7"));
        QCOMPARE(storedText(store, keys::activePlaylistId), QString("pl-7"));
        await(storage.deleteActivePlaylistId());
        QVERIFY(!store.contains(keys::activePlaylistId));
    }

    // The range is 5 to 60 and the default 10. A whole number outside the range goes to the nearer
    // bound, so 3 gives 5 and 61 gives 60; text that is not a whole number gives 10, as an absent
    // entry does.
    void seekSecondsAreHeldToTheirRangeWhenRead_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        // The stored text is ignored in this row, because present is false and nothing is put into
        // the store.
        QTest::newRow("absent") << false << QString() << 10;
        QTest::newRow("below range") << true << QString("3") << 5;
        QTest::newRow("lower bound") << true << QString("5") << 5;
        QTest::newRow("inside") << true << QString("25") << 25;
        QTest::newRow("upper bound") << true << QString("60") << 60;
        QTest::newRow("above range") << true << QString("61") << 60;
        // Too large for a 32-bit int, yet expected to give the upper bound and not the default.
        // Parsing it as an int would fail and give 10, so the reader has to treat it as a number
        // that is merely too high.
        QTest::newRow("beyond int") << true << QString("99999999999") << 60;
        QTest::newRow("negative") << true << QString("-4") << 5;
        QTest::newRow("letters") << true << QString("ten") << 10;
        QTest::newRow("fraction") << true << QString("7.5") << 10;
        QTest::newRow("empty") << true << QString("") << 10;
    }

    void seekSecondsAreHeldToTheirRangeWhenRead()
    {
        QFETCH(bool, present);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        MemorySecureStore store;
        if (present) {
            store.set(keys::playbackSeekSeconds, stored);
        }
        SecureStorageService storage(store);
        QCOMPARE(await(storage.getPlaybackSeekSeconds()), expected);
    }

    void seekSecondsAreWrittenUnclamped()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        // The limits apply on reading only. 90 is kept as written, though by the rule for reading
        // it would come back as 60.
        await(storage.setPlaybackSeekSeconds(90));
        QCOMPARE(storedText(store, keys::playbackSeekSeconds), QString("90"));
    }

    // Each row names a key, the word given to the setter and the word expected both in the store
    // and from the getter. Matching is exact, so a difference in case or a padding space is enough
    // to get the default.
    void wordsOutsideTheirSetFallBackToTheDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("stored");

        QTest::newRow("quality in capitals") << QString(keys::playbackPreferredQuality) << "HD"
                                             << "auto";
        QTest::newRow("quality sd") << QString(keys::playbackPreferredQuality) << "sd"
                                    << "sd";
        QTest::newRow("home mode capitalised") << QString(keys::homeExperienceMode) << "Workspace"
                                               << "browse";
        QTest::newRow("home mode workspace") << QString(keys::homeExperienceMode) << "workspace"
                                             << "workspace";
        QTest::newRow("unknown fit") << QString(keys::playbackVideoFit) << "stretch"
                                     << "contain";
        QTest::newRow("fit in camel case") << QString(keys::playbackVideoFit) << "fitWidth"
                                           << "fitWidth";
        // Differs from the row above only in the capital W, which makes it an unknown word.
        QTest::newRow("fit lower-cased") << QString(keys::playbackVideoFit) << "fitwidth"
                                         << "contain";
        QTest::newRow("alignment") << QString(keys::playbackVideoAlignment) << "bottom"
                                   << "bottom";
        // The leading space is not trimmed away, so the result is the default "center" and not
        // "top".
        QTest::newRow("alignment padded") << QString(keys::playbackVideoAlignment) << " top"
                                          << "center";
        QTest::newRow("fold split empty") << QString(keys::playbackFoldSplitMode) << ""
                                          << "auto";
        QTest::newRow("fold split off") << QString(keys::playbackFoldSplitMode) << "off"
                                        << "off";
    }

    void wordsOutsideTheirSetFallBackToTheDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, written);
        QFETCH(QString, stored);
        const WordAccessor accessor = wordAccessor(key);
        MemorySecureStore store;
        SecureStorageService storage(store);

        // The setter replaces an unknown word before it writes: for "stretch" the store already
        // holds "contain", and the getter has nothing left to correct.
        await(accessor.set(storage, written));
        QCOMPARE(storedText(store, key), stored);
        QCOMPARE(await(accessor.get(storage)), stored);

        // The reader applies the same rule to text stored by anyone else.
        store.set(key, written);
        QCOMPARE(await(accessor.get(storage)), stored);
    }

    void enablingAutoRefreshStartsTheScheduleOnlyWhenNoneIsRecorded()
    {
        // The 123 milliseconds at the end would be lost if the time were stored in whole seconds.
        TestClock clock(QDateTime::fromMSecsSinceEpoch(1'800'000'000'123));
        MemorySecureStore store;
        SecureStorageService storage(store, clock);

        await(storage.setCatalogAutoRefreshMinutes(60));
        QCOMPARE(storedText(store, keys::catalogAutoRefreshMinutes), QString("60"));
        QCOMPARE(storedText(store, keys::lastCatalogAutoRefreshAtMs), QString("1800000000123"));
        QCOMPARE(await(storage.getCatalogAutoRefreshMinutes()), 60);

        clock.advance(std::chrono::hours(5));
        // Only the interval changes. A time is already recorded, so it stays at the first value
        // although the clock has moved on; otherwise each change of the interval would postpone
        // the next refresh.
        await(storage.setCatalogAutoRefreshMinutes(720));
        QCOMPARE(storedText(store, keys::lastCatalogAutoRefreshAtMs), QString("1800000000123"));

        // A time that cannot be read counts as none recorded, so setting the interval starts the
        // schedule again from the present time of the clock.
        store.set(keys::lastCatalogAutoRefreshAtMs, "not a time");
        await(storage.setCatalogAutoRefreshMinutes(720));
        QCOMPARE(storedText(store, keys::lastCatalogAutoRefreshAtMs), QString::number(clock.nowMs()));

        // Zero turns the refresh off and removes both entries. With the time gone as well, turning
        // it on later starts a new schedule and does not continue the old one.
        await(storage.setCatalogAutoRefreshMinutes(0));
        QVERIFY(!store.contains(keys::catalogAutoRefreshMinutes));
        QVERIFY(!store.contains(keys::lastCatalogAutoRefreshAtMs));

        // An interval that is not a number reads as 0, the same as switched off.
        store.set(keys::catalogAutoRefreshMinutes, "hourly");
        QCOMPARE(await(storage.getCatalogAutoRefreshMinutes()), 0);
    }

    void lastAutoRefreshTimeRoundTripsInMilliseconds()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'712'345'678'901, Qt::UTC);

        await(storage.setLastCatalogAutoRefreshAt(at));
        QCOMPARE(storedText(store, keys::lastCatalogAutoRefreshAtMs), QString("1712345678901"));
        const std::optional<QDateTime> read = await(storage.getLastCatalogAutoRefreshAt());
        QVERIFY(read.has_value());
        // The time went in as UTC and comes back as local time, so the two are compared as
        // milliseconds since the epoch, which do not depend on the time zone.
        QCOMPARE(read->toMSecsSinceEpoch(), at.toMSecsSinceEpoch());
        QCOMPARE(read->timeSpec(), Qt::LocalTime);

        // Unreadable text gives no time at all, not an error and not the epoch.
        store.set(keys::lastCatalogAutoRefreshAtMs, "yesterday");
        QVERIFY(!await(storage.getLastCatalogAutoRefreshAt()).has_value());
    }

    void clearAuthDataDeletesExactlyTheSessionKeysInOrder()
    {
        MemorySecureStore store;
        fillEveryKey(store);
        SecureStorageService storage(store);
        const QStringList before = store.keys();

        await(storage.clearAuthData());

        // Built from the session key list in its own order, so the comparison below fails on a
        // missing, an additional or a reordered removal.
        QStringList expectedCalls;
        for (const QLatin1StringView key : keys::session) {
            expectedCalls << QStringLiteral("remove:") + key;
            QVERIFY2(!store.contains(key), key.data());
        }
        // Has to come before the reads below. The list is expected to hold nothing but the
        // removals, so filling the store with set() must not appear in it either.
        QCOMPARE(store.calls(), expectedCalls);
        // Ten session keys go, so 19 of the 29 entries remain. A key added to the session list
        // changes this number.
        QCOMPARE(store.keys().size(), before.size() - 10);
        QCOMPARE(storedText(store, keys::installationId), QString("install-1"));
        QCOMPARE(storedText(store, keys::profileIsKids), QString("true"));
        QCOMPARE(storedText(store, keys::localeCode), QString("ar"));
        QCOMPARE(storedText(store, keys::parentalLockPin), QString("1234"));
        QCOMPARE(await(storage.isServerConnected()), false);
        // The stored 30 is still there; had the entry been deleted, the default 10 would come
        // back.
        QCOMPARE(await(storage.getPlaybackSeekSeconds()), 30);
    }

    void sessionChecksCountPresenceNotContent()
    {
        MemorySecureStore store;
        SecureStorageService storage(store);

        // An empty token counts as present, but a session needs the access token and the user id
        // together. With the token alone the answer is false, with both it is true, and removing
        // the token makes it false again.
        store.set(keys::accessToken, "");
        QCOMPARE(await(storage.hasValidSession()), false);
        store.set(keys::userId, "");
        QCOMPARE(await(storage.hasValidSession()), true);
        await(store.remove(keys::accessToken));
        QCOMPARE(await(storage.hasValidSession()), false);

        store.set(keys::profileId, "");
        QCOMPARE(await(storage.hasSelectedProfile()), true);
    }

    void storeFailuresReachTheCaller()
    {
        MemorySecureStore store;
        // The value is stored before the store starts to fail, so the error cannot be mistaken for
        // an absent token.
        store.set(keys::accessToken, "a");
        store.failWith(QStringLiteral("the login keyring is locked"));
        SecureStorageService storage(store);

        // Caught by hand because the kind of error and its message are checked too, while the
        // macro used below looks only at the type.
        try {
            await(storage.getAccessToken());
            QFAIL("the read should have failed");
        } catch (const SecureStorageError& error) {
            QVERIFY(error.isUnavailable());
            QCOMPARE(error.message(), QString("Secure storage unavailable: the login keyring is locked"));
        }
        // This flag reads true when absent. A failing store must not be taken for an absent entry,
        // or the caller would get the default and never learn of the failure.
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(storage.getNotifSyncAlerts()));
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(storage.clearAuthData()));
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, await(storage.setPlaybackVideoFit("cover")));
    }
};

QTEST_GUILESS_MAIN(SecureStorageServiceTest)
#include "tst_secure_storage_service.moc"
