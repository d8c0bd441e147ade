// The auto-refresh dialog's logic: it opens on the interval in force, a saved choice
// reaches the keychain and the cloud's copy, and a notice confirms it.

#include "features/playlists/presentation/widgets/catalog_auto_refresh_picker.h"
#include "playlist_pages_fixture.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {

// The picker is a member of the derived struct, so it is destroyed before the cubit, storage and
// prompts of the base, whose addresses services() hands to it.
struct PickerFixture : PlaylistPagesFixture {
    std::unique_ptr<CatalogAutoRefreshPicker> picker;

    CatalogAutoRefreshPicker& open()
    {
        picker = std::make_unique<CatalogAutoRefreshPicker>(services());
        // Watches the choices model and turns any breach of the item model rules into a test
        // failure. The picker is its parent and deletes it.
        new QAbstractItemModelTester(
            picker->choices(), QAbstractItemModelTester::FailureReportingMode::QtTest, picker.get());
        picker->show();
        return *picker;
    }

    // The interval of every settings PATCH, in the order sent. A body without the key gives -1,
    // which cannot be mistaken for 0, the value for off.
    QList<int> cloudCopies() const
    {
        QList<int> sent;
        for (const auto& request : cloud.requestsTo("PATCH", "/users/me/settings")) {
            sent.append(request.json().object().value("catalogAutoRefreshMinutes").toInt(-1));
        }
        return sent;
    }
};

} // namespace

class TestCatalogAutoRefreshPicker : public QObject {
    Q_OBJECT

private slots:
    // The stored 1440 minutes are 24 hours, so the third of the five rows, the daily one, is the
    // only one selected.
    void opensOnTheIntervalInForce()
    {
        PickerFixture f;
        f.store.set("catalog_auto_refresh_minutes", "1440");
        f.load({PlaylistsCloud::record("p1", "m3u", true)});
        auto& picker = f.open();
        QVERIFY(picker.isOpen());
        QCOMPARE(picker.selection(), 1440);

        const auto* choices = picker.choices();
        QCOMPARE(choices->rowCount(), 5);
        QStringList labels;
        QList<bool> selected;
        for (int row = 0; row < choices->rowCount(); ++row) {
            labels.append(choices->data(choices->index(row), AutoRefreshChoicesModel::LabelRole).toString());
            selected.append(choices->data(choices->index(row), AutoRefreshChoicesModel::SelectedRole).toBool());
        }
        QCOMPARE(labels, (QStringList{"Off", "Every 12 hours", "Daily (24 hours)", "Every 2 days", "Every 3 days"}));
        QCOMPARE(selected, (QList<bool>{false, false, true, false, false}));
        QCOMPARE(choices->data(choices->index(0), AutoRefreshChoicesModel::IconNameRole).toString(),
            QStringLiteral("block"));
    }

    void savedChoiceReachesTheKeychainAndTheCloud_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("notice");
        QTest::newRow("every 2 days") << 2880
                                      << "Playlist auto-reload: Every 2 days (active playlist, while the app is open).";
        QTest::newRow("off") << 0 << "Playlist auto-reload is off.";
    }
    // Starting from 720 makes both rows a real change. The requests made while loading are cleared
    // first, so cloudCopies() sees only what save() sent.
    void savedChoiceReachesTheKeychainAndTheCloud()
    {
        QFETCH(int, minutes);
        QFETCH(QString, notice);
        PickerFixture f;
        f.store.set("catalog_auto_refresh_minutes", "720");
        f.load({PlaylistsCloud::record("p1", "m3u", true)});
        f.cloud.clearRequests();
        auto& picker = f.open();
        picker.select(minutes);
        picker.save();
        QVERIFY(!picker.isOpen());
        // The dialog closes at once, but the saving goes on asynchronously, so the notice is
        // waited for. The checks after it do not wait: by the time the notice shows, the state,
        // the store and the cloud must all have the new value.
        QTRY_COMPARE(f.prompts.texts(), QStringList{notice});
        QCOMPARE(f.cubit.state().catalogAutoRefreshMinutes, minutes);
        // Off is stored as a missing key, not as "0".
        QCOMPARE(f.store.value("catalog_auto_refresh_minutes"),
            minutes ? std::optional(QString::number(minutes)) : std::nullopt);
        QCOMPARE(f.cloudCopies(), QList<int>{minutes});
    }

    // The selection of 4320 minutes, three days, stays inside the dialog: the state keeps its 0,
    // and neither a request nor a notice goes out.
    void cancelChangesNothing()
    {
        PickerFixture f;
        f.load({PlaylistsCloud::record("p1", "m3u", true)});
        f.cloud.clearRequests();
        auto& picker = f.open();
        picker.select(4320);
        picker.cancel();
        QVERIFY(!picker.isOpen());
        QCOMPARE(f.cubit.state().catalogAutoRefreshMinutes, 0);
        QVERIFY(f.cloud.requests().isEmpty());
        QVERIFY(f.prompts.notices.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogAutoRefreshPicker)
#include "tst_catalog_auto_refresh_picker.moc"
