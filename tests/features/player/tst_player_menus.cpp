// The speed, audio, subtitle and quality menus: their labels, marks and what a pick asks of the player.

#include "core/l10n/app_localizations.h"
#include "features/player/domain/player_menu_labels.h"
#include "features/player/fake_playback_engine.h"
#include "features/player/presentation/player_menus.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Kind = PlaybackTrack::Kind;
using Row = PlayerMenuModel::Row;

namespace {

PlaybackTrack track(Kind kind, int id, bool selected = false)
{
    PlaybackTrack result;
    result.kind = kind;
    result.id = id;
    result.selected = selected;
    return result;
}

// A height or bitrate of 0 means that the value is unknown, which is what makes the label fall
// back to the next rule.
PlaybackTrack video(int id, int height, qint64 bitrate = 0)
{
    PlaybackTrack result = track(Kind::Video, id);
    result.height = height;
    result.bitrate = bitrate;
    return result;
}

// Also serves for subtitles, which use the same text fields: the tests change the kind afterwards.
PlaybackTrack audio(int id, QString language, QString title, QString codec, bool selected = false)
{
    PlaybackTrack result = track(Kind::Audio, id, selected);
    result.language = std::move(language);
    result.title = std::move(title);
    result.codec = std::move(codec);
    return result;
}

QStringList labels(const QList<Row>& rows)
{
    QStringList result;
    for (const Row& row : rows) {
        result.append(row.label);
    }
    return result;
}

// Returns the values of the marked rows, not their labels, because the value is what a pick sends
// back through the choose methods. An empty list means that no row is marked.
QStringList marked(const QList<Row>& rows)
{
    QStringList result;
    for (const Row& row : rows) {
        if (row.selected) {
            result.append(row.value);
        }
    }
    return result;
}

// Expected texts are taken from here where possible, so rewording a translation does not break the
// tests.
const AppLocalizations& english()
{
    return AppLocalizations::inEnglish();
}

} // namespace

// Labels and speed rows are checked as plain functions. The last test runs the menu models against
// a fake player and follows its track reports in and the picks out.
class PlayerMenusTest : public QObject {
    Q_OBJECT

private slots:
    void qualityLabels_data()
    {
        QTest::addColumn<PlaybackTrack>("track");
        QTest::addColumn<QString>("label");
        // The number in brackets is the track id, which keeps two tracks of the same height apart.
        QTest::newRow("2160") << video(1, 2160) << "4K (1)";
        QTest::newRow("1440") << video(2, 1440) << "1440p (2)";
        // The heights are lower bounds: 1079 misses 1080 by one line and falls to the next step,
        // 720p.
        QTest::newRow("1079 is 720p") << video(3, 1079) << "720p (3)";
        QTest::newRow("480") << video(4, 480) << "480p (4)";
        QTest::newRow("360") << video(5, 360) << "360p (5)";
        QTest::newRow("240") << video(6, 240) << "240p (6)";
        // Without a height the bitrate is used: 2,499,500 / 1000 is 2499.5, shown as 2500.
        QTest::newRow("bitrate, halves round up") << video(7, 0, 2'499'500) << "2500 kbps (7)";
        QTest::newRow("neither") << video(8, 0) << english().playerTrackId(QStringLiteral("8"));
    }

    void qualityLabels()
    {
        QFETCH(PlaybackTrack, track);
        QFETCH(QString, label);
        QCOMPARE(PlayerMenuLabels::videoTrack(track, english()), label);
    }

    void audioAndSubtitleLabels()
    {
        // Language, title and codec are joined in this order, with the codec in capitals. Language
        // and title both pass through resolveTrackLabel first.
        QCOMPARE(PlayerMenuLabels::audioTrack(audio(1, "eng", "Commentary", "aac"), english()),
            QStringLiteral("%1 · %2 · AAC")
                .arg(english().resolveTrackLabel("eng"), english().resolveTrackLabel("Commentary")));
        QCOMPARE(PlayerMenuLabels::audioTrack(audio(2, "", "", ""), english()), english().playerTrackId("2"));
        // A title of "Default" is replaced by the translated word instead of being shown as it
        // came.
        QCOMPARE(PlayerMenuLabels::audioTrack(audio(3, "", "Default", ""), english()), english().trackDefault());
        // The codec is set but does not appear in the expected label: subtitle labels leave it
        // out.
        PlaybackTrack subtitle = audio(4, "ara", "", "subrip");
        subtitle.kind = Kind::Subtitle;
        QCOMPARE(PlayerMenuLabels::subtitleTrack(subtitle, english()), english().resolveTrackLabel("ara"));
    }

    void speedMenuMarksTheRateWithinAHundredth_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QStringList>("marked");
        // 1.2501 is 0.0001 away from 1.25, inside the tolerance of a hundredth.
        QTest::newRow("1.2501") << 1.2501 << QStringList{"1.25"};
        // 1.1 lies 0.1 from 1 and 0.15 from 1.25, so no row is near enough to be marked.
        QTest::newRow("1.1") << 1.1 << QStringList{};
        QTest::newRow("normal") << 1.0 << QStringList{"1"};
    }

    void speedMenuMarksTheRateWithinAHundredth()
    {
        QFETCH(double, rate);
        QFETCH(QStringList, marked);
        const QList<Row> rows = PlayerMenus::speedRows(rate, english());
        // The rows are the same for every rate; just the mark moves, and a rate outside the list
        // adds no row.
        QCOMPARE(
            labels(rows), (QStringList{"0.5x", "0.75x", english().playbackNormal(), "1.25x", "1.5x", "1.75x", "2.0x"}));
        // The fetched variable hides the helper of the same name, so the :: is needed to call the
        // function.
        QCOMPARE(::marked(rows), marked);
    }

    void trackMenusFollowThePlayer()
    {
        FakePlaybackEngine engine;
        PlayerMenus menus;
        // The testers check the models on each change, so they are attached before the player
        // brings the first one.
        QAbstractItemModelTester audioTester(menus.audioMenu(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester subtitleTester(
            menus.subtitleMenu(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        menus.setPlayer(&engine);

        // Before the player lists anything, the track menus are off.
        QVERIFY(!menus.audioMenu()->isEnabled());
        QVERIFY(!menus.subtitleMenu()->isEnabled());
        QVERIFY(!menus.qualityMenu()->isEnabled());
        QVERIFY(menus.subtitlesOff());

        engine.reportTracks({video(1, 1080, 0), audio(1, "", "", "aac", true)});
        QVERIFY(menus.audioMenu()->isEnabled()); // one real track is enough
        // The automatic choice comes first. The track has no language or title, so its codec alone
        // forms the label.
        QCOMPARE(labels(menus.audioMenu()->rows()), (QStringList{english().trackAuto(), "AAC"}));
        // The mark sits on the track the player reports as selected, not on the automatic row.
        QCOMPARE(marked(menus.audioMenu()->rows()), QStringList{"1"});
        QVERIFY(!menus.subtitleMenu()->isEnabled()); // no subtitles: nothing opens
        QVERIFY(menus.subtitlesOff());

        PlaybackTrack subtitle = audio(3, "", "Forced", "");
        subtitle.kind = Kind::Subtitle;
        engine.reportTracks({video(1, 1080, 0), audio(1, "", "", "aac", true), subtitle});
        QVERIFY(menus.subtitleMenu()->isEnabled());
        QCOMPARE(menus.subtitleMenu()->rows().first().label, english().subtitlesOff());
        QCOMPARE(marked(menus.subtitleMenu()->rows()), QStringList{"no"}); // off while none is selected
        QVERIFY(menus.subtitlesOff());
        // Moving the mark keeps the rows where they are: an open menu stays put.
        QSignalSpy replaced(menus.subtitleMenu(), &QAbstractItemModel::modelReset);
        // Resets and removals are both counted, because either would disturb a menu that is open.
        // The report that follows differs just in the selected flag.
        QSignalSpy removed(menus.subtitleMenu(), &QAbstractItemModel::rowsRemoved);
        subtitle.selected = true;
        engine.reportTracks({video(1, 1080, 0), audio(1, "", "", "aac", true), subtitle});
        QCOMPARE(replaced.count() + removed.count(), 0);
        QVERIFY(!menus.subtitlesOff());
        QCOMPARE(marked(menus.subtitleMenu()->rows()), QStringList{"3"});

        menus.chooseSubtitle(QStringLiteral("no"));
        menus.chooseAudio(QStringLiteral("auto"));
        menus.chooseQuality(QStringLiteral("1"));
        menus.chooseSpeed(QStringLiteral("1.5"));
        // The values of the rows reach the player as they are, each with its kind in front; "no"
        // and "auto" are the rows that stand for no real track.
        QCOMPARE(engine.trackSelections, (QStringList{"sub no", "audio auto", "video 1"}));
        QCOMPARE(engine.rate(), 1.5);
        // The mark moves with the player's rate, without the menu being rebuilt by the test.
        QCOMPARE(marked(menus.speedMenu()->rows()), QStringList{"1.5"});

        // The page's next player starts from its own lists.
        menus.setPlayer(nullptr);
        // Detaching the player empties the lists, although the old player still has its tracks.
        QVERIFY(!menus.audioMenu()->isEnabled());
    }
};

QTEST_GUILESS_MAIN(PlayerMenusTest)
#include "tst_player_menus.moc"
