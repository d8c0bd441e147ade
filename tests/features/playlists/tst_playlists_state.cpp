/*
 * Checks when two PlaylistsState values count as equal and which playlist is taken as active. The
 * equality tests copy a state, confirm that the copy matches, then change one thing and expect a
 * difference.
 */
#include "features/playlists/presentation/cubits/playlists_state.h"

#include <QTest>

namespace {

Playlist playlist(const QString& id, bool active = false)
{
    Playlist p;
    p.id = id;
    p.isActive = active;
    return p;
}

} // namespace

// The state compares every field, records included, so a reloaded list that differs
// only in a name or a flag is still delivered.
class TestPlaylistsState : public QObject {
    Q_OBJECT

private slots:
    void equalityLooksAtEveryFieldOfEveryRecord()
    {
        PlaylistsState a;
        a.playlists = {playlist(QStringLiteral("p1")), playlist(QStringLiteral("p2"))};
        PlaylistsState b = a;
        QCOMPARE(a, b);

        b.playlists[1].name = QStringLiteral("Renamed");
        QVERIFY(!(a == b));

        // Starting again from a fresh copy keeps the earlier change from hiding a missed one.
        b = a;
        b.playlists.removeLast();
        QVERIFY(!(a == b));

        b = a;
        b.errorMessage = QString();
        QVERIFY2(!(a == b), "an empty error text differs from none");

        b = a;
        b.catalogProbeLoadingId = QStringLiteral("p1");
        QVERIFY(!(a == b));
    }

    void aNewProbeResultIsAChangeEvenWhenItReadsTheSame()
    {
        PlaylistsState a;
        a.catalogProbes.insert(QStringLiteral("p1"), std::make_shared<const PlaylistCatalogProbeResult>());
        PlaylistsState b = a;
        QCOMPARE(a, b);
        // Both results are built with default values, so just the pointers differ. Probes are
        // compared by identity, which makes a repeated check with the same outcome a change.
        b.catalogProbes.insert(QStringLiteral("p1"), std::make_shared<const PlaylistCatalogProbeResult>());
        QVERIFY(!(a == b));
    }

    void activeIsTheFirstActivePlaylist()
    {
        PlaylistsState s;
        QVERIFY(!s.active() && s.isEmpty());
        s.playlists = {
            playlist(QStringLiteral("p1")), playlist(QStringLiteral("p2"), true), playlist(QStringLiteral("p3"), true)};
        // p2 and p3 are both flagged active; p2 wins by its place in the list.
        QCOMPARE(s.active()->id, QStringLiteral("p2"));
        QCOMPARE(s.activeId(), QStringLiteral("p2"));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistsState)
#include "tst_playlists_state.moc"
