/*
 * Runs a table of answers through PlaylistOutcomeMessage::of() and compares the resulting kind and
 * sentence in one go. Without a sentence the ok flag decides between Succeeded and Failed and
 * there is nothing to show. With one the kind is CloudMessage for success and failure alike, and
 * the sentence is passed on unchanged.
 */
#include "features/playlists/presentation/widgets/playlist_outcome_message.h"

#include <QTest>

using Kind = PlaylistOutcomeMessage::Kind;

// A test or probe that succeeds without a sentence reads as a success, never as
// "Request failed".
class TestPlaylistOutcomeMessage : public QObject {
    Q_OBJECT

private slots:
    void outcome_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("success without sentence") << true << "" << Kind::Succeeded << "";
        // Blanks count as no sentence, and they are dropped from the result too.
        QTest::newRow("success with blank sentence") << true << "  " << Kind::Succeeded << "";
        QTest::newRow("failure without sentence") << false << "" << Kind::Failed << "";
        QTest::newRow("success with sentence")
            << true << "Xtream login succeeded." << Kind::CloudMessage << "Xtream login succeeded.";
        QTest::newRow("failure with sentence")
            << false << "Host unreachable" << Kind::CloudMessage << "Host unreachable";
    }
    void outcome()
    {
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(Kind, kind);
        QFETCH(QString, shown);
        QCOMPARE(PlaylistOutcomeMessage::of(ok, message), (PlaylistOutcomeMessage{kind, shown}));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistOutcomeMessage)
#include "tst_playlist_outcome_message.moc"
