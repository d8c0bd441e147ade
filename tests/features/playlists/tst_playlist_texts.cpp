// What the playlists page writes about a source and the cloud's answers, in both
// languages where a number meets a word.

#include "core/l10n/app_localizations.h"
#include "core/l10n/arabic_localizations.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"
#include "features/playlists/presentation/playlist_texts.h"
#include "features/playlists/presentation/playlist_tile.h"

#include <QTest>

using Count = std::optional<qint64>;

class TestPlaylistTexts : public QObject {
    Q_OBJECT

private slots:
    void statChip_data()
    {
        QTest::addColumn<Count>("items");
        QTest::addColumn<Count>("categories");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("arabic");
        QTest::newRow("both") << Count(1200) << Count(14) << "Live · 1200  ·  14 categories"
                              << "مباشر · 1200  ·  14 تصنيفات";
        QTest::newRow("categories only") << Count() << Count(14) << "Live · 14  ·  categories"
                                         << "مباشر · 14  ·  تصنيف";
        QTest::newRow("items only") << Count(1200) << Count() << "Live · 1200"
                                    << "مباشر · 1200";
        QTest::newRow("zero items") << Count(0) << Count() << "Live · 0"
                                    << "مباشر · 0";
        QTest::newRow("neither") << Count() << Count() << ""
                                 << "";
    }
    void statChip()
    {
        QFETCH(Count, items);
        QFETCH(Count, categories);
        const auto& en = AppLocalizations::inEnglish();
        const auto& ar = inArabic();
        QTEST(playlistStatChip(en.contentLive(), items, categories, en).value_or(QString()), "english");
        QTEST(playlistStatChip(ar.contentLive(), items, categories, ar).value_or(QString()), "arabic");
    }

    void probeDetail_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Count>("liveItems");
        QTest::addColumn<Count>("seriesCategories");
        QTest::addColumn<QString>("detail");
        QTest::newRow("success without counts or message") << true << "" << Count() << Count() << "OK";
        QTest::newRow("success with a known sentence")
            << true << "Request failed" << Count() << Count() << "Request failed";
        QTest::newRow("success with counts")
            << true << "ignored" << Count(12) << Count(3) << "Live: 12 items · Series: 3 categories";
        QTest::newRow("failure without message") << false << "" << Count(12) << Count() << "Probe failed";
        QTest::newRow("failure with the cloud's sentence")
            << false << "Host unreachable" << Count() << Count() << "Host unreachable";
    }
    void probeDetail()
    {
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(Count, liveItems);
        QFETCH(Count, seriesCategories);
        PlaylistCatalogProbeResult result;
        result.ok = ok;
        result.message = message;
        result.liveItemCount = liveItems;
        result.seriesCategoryCount = seriesCategories;
        QTEST(catalogProbeDetail(result, AppLocalizations::inEnglish()), "detail");
    }

    void tileSummary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("probed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<PlaylistCatalogSummary>("summary");
        QTest::addColumn<bool>("hint");
        QTest::newRow("never probed") << "m3u" << false << false << false << PlaylistCatalogSummary::None << false;
        QTest::newRow("first probe running")
            << "m3u" << false << false << true << PlaylistCatalogSummary::Checking << false;
        QTest::newRow("m3u probed") << "m3u" << true << true << false << PlaylistCatalogSummary::Counts << true;
        QTest::newRow("m3u probed, refreshing")
            << "m3u" << true << true << true << PlaylistCatalogSummary::Counts << false;
        QTest::newRow("xtream probed") << "xtream" << true << true << false << PlaylistCatalogSummary::Counts << false;
        QTest::newRow("probe failed") << "xmltv" << true << false << false << PlaylistCatalogSummary::Failed << false;
    }
    void tileSummary()
    {
        QFETCH(QString, kind);
        QFETCH(bool, probed);
        QFETCH(bool, ok);
        QFETCH(bool, busy);
        QFETCH(bool, hint);
        Playlist playlist;
        playlist.id = "p1";
        playlist.sourceType = playlistSourceTypeFromWire(kind);
        PlaylistCatalogProbeResult probe;
        probe.ok = ok;
        probe.message = "Host unreachable";
        const PlaylistTile tile
            = PlaylistTile::of(playlist, probed ? &probe : nullptr, busy, AppLocalizations::inEnglish());
        QTEST(tile.summary, "summary");
        QCOMPARE(!tile.summaryHint.isEmpty(), hint);
        QCOMPARE(tile.summaryError, QString(tile.summary == PlaylistCatalogSummary::Failed ? "Host unreachable" : ""));
    }

    // Nothing in the app shows a stored credential: a source's address is shown without
    // its user information and its username and password.
    void tileShowsTheAddressWithoutCredentials()
    {
        Playlist playlist;
        playlist.id = "p1";
        playlist.sourceType = PlaylistSourceType::M3u;
        playlist.serverUrl = "http://viewer:pa%40ss@panel.example/get.php?username=viewer&password=it's&type=m3u";
        const PlaylistTile tile = PlaylistTile::of(playlist, nullptr, false, AppLocalizations::inEnglish());
        QCOMPARE(tile.kindAndAddress, "M3U · http://***@panel.example/get.php?username=***&password=***&type=m3u");
    }
};

QTEST_GUILESS_MAIN(TestPlaylistTexts)
#include "tst_playlist_texts.moc"
