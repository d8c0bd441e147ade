#include "core/utils/playlist_image_bytes_cache.h"

#include <QTest>

// The table is process-wide, so each test works under playlist ids of its own
// and fills the whole table where eviction matters.
class PlaylistImageBytesCacheTest : public QObject {
    Q_OBJECT

private:
    static void fill(const QString& playlist, int from, int to)
    {
        for (int i = from; i < to; ++i) {
            PlaylistImageBytesCache::put(playlist, QString::number(i), QByteArray::number(i));
        }
    }

private slots:
    void keyJoinsWithoutEscaping()
    {
        QCOMPARE(PlaylistImageBytesCache::key("p|1", "http://a/b?c=d|e"), QStringLiteral("p|1|http://a/b?c=d|e"));
    }

    void holdsExactly256Entries()
    {
        fill("full", 0, 256);
        QCOMPARE(PlaylistImageBytesCache::get("full", "0"), QByteArray("0"));
        fill("full", 256, 513); // 0 was used last at 256 puts ago; 1 goes first
        QCOMPARE(PlaylistImageBytesCache::get("full", "1"), std::nullopt);
        QCOMPARE(PlaylistImageBytesCache::get("full", "257"), QByteArray("257"));
        QCOMPARE(PlaylistImageBytesCache::get("full", "512"), QByteArray("512"));
    }

    void theLeastRecentlyUsedGoesFirst()
    {
        fill("lru", 0, 256);
        QCOMPARE(PlaylistImageBytesCache::get("lru", "0"), QByteArray("0")); // saves it from the next eviction
        PlaylistImageBytesCache::put("lru", "new", "n");
        QCOMPARE(PlaylistImageBytesCache::get("lru", "0"), QByteArray("0"));
        QCOMPARE(PlaylistImageBytesCache::get("lru", "1"), std::nullopt);
        QCOMPARE(PlaylistImageBytesCache::get("lru", "new"), QByteArray("n"));
    }

    void aPutReplacesAndRefreshes()
    {
        fill("replace", 0, 256);
        PlaylistImageBytesCache::put("replace", "0", "zero");
        PlaylistImageBytesCache::put("replace", "other", "o");
        QCOMPARE(PlaylistImageBytesCache::get("replace", "0"), QByteArray("zero"));
        QCOMPARE(PlaylistImageBytesCache::get("replace", "1"), std::nullopt);
    }

    void emptyBytesAreIgnored()
    {
        PlaylistImageBytesCache::put("empty", "a", "bytes");
        PlaylistImageBytesCache::put("empty", "a", QByteArray());
        PlaylistImageBytesCache::put("empty", "b", QByteArray());
        QCOMPARE(PlaylistImageBytesCache::get("empty", "a"), QByteArray("bytes"));
        QCOMPARE(PlaylistImageBytesCache::get("empty", "b"), std::nullopt);
    }

    void playlistsKeepTheirOwnEntries()
    {
        PlaylistImageBytesCache::put("one", "http://img/logo.png", "1");
        PlaylistImageBytesCache::put("two", "http://img/logo.png", "2");
        QCOMPARE(PlaylistImageBytesCache::get("one", "http://img/logo.png"), QByteArray("1"));
        QCOMPARE(PlaylistImageBytesCache::get("two", "http://img/logo.png"), QByteArray("2"));
    }
};

QTEST_GUILESS_MAIN(PlaylistImageBytesCacheTest)
#include "tst_playlist_image_bytes_cache.moc"
