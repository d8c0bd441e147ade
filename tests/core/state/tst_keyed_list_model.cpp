/*
 * Replaces the rows of a small keyed model and counts the signals that follow. Rows are matched by
 * key, so a row that stays is kept, moved or reported as changed, and the model is reset only when
 * keys repeat. The lists are written as short texts, and a model tester watches the signals during
 * each change.
 */
#include "core/state/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Row {
    QString key;
    int value = 0;
    bool operator==(const Row&) const = default;
};

class RowModel : public KeyedListModel<Row> {
public:
    using KeyedListModel::KeyedListModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // No row for the index, or a role other than display, gives an empty QVariant.
        const Row* row = rowAt(index);
        return row && role == Qt::DisplayRole ? QVariant(row->key + QString::number(row->value)) : QVariant();
    }

protected:
    QString keyOf(const Row& row) const override { return row.key; }
};

// "a1 b1" -> rows a/1 and b/1.
QList<Row> rowsOf(const QString& text)
{
    QList<Row> rows;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        rows.append(Row{word.left(1), word.mid(1).toInt()});
    }
    return rows;
}

} // namespace

class KeyedListModelTest : public QObject {
    Q_OBJECT

private slots:
    void replacingRowsKeepsTheRowsThatStay_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("changes");
        QTest::newRow("one flag of one row") << "a1 b1 c1"
                                             << "a1 b2 c1" << 0 << 1;
        QTest::newRow("same rows") << "a1 b1"
                                   << "a1 b1" << 0 << 0;
        QTest::newRow("removed and inserted") << "a1 b1 c1"
                                              << "a1 d1 c1" << 0 << 0;
        // Row c goes from last to first and from 1 to 2: one dataChanged and no reset, since the
        // move itself is not counted as a change.
        QTest::newRow("moved and changed") << "a1 b1 c1"
                                           << "c2 a1 b1" << 0 << 1;
        QTest::newRow("from empty") << ""
                                    << "a1 b1" << 0 << 0;
        QTest::newRow("to empty") << "a1 b1"
                                  << "" << 0 << 0;
        // Two rows under the key a cannot be told apart by key, so this replacement costs one
        // reset.
        QTest::newRow("duplicate keys reset the model") << "a1"
                                                        << "a1 a2" << 1 << 0;
    }

    void replacingRowsKeepsTheRowsThatStay()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, resets);
        QFETCH(int, changes);

        RowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows(rowsOf(before));
        // The spies start after the first setRows, so filling the model does not count.
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changeSpy(&model, &QAbstractItemModel::dataChanged);

        model.setRows(rowsOf(after));
        QCOMPARE(model.rows(), rowsOf(after));
        QCOMPARE(resetSpy.size(), resets);
        QCOMPARE(changeSpy.size(), changes);
    }
};

QTEST_GUILESS_MAIN(KeyedListModelTest)
#include "tst_keyed_list_model.moc"
