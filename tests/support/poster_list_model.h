#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QString>

namespace tavrin::test {

// A catalogue-like list of `count` titles for views under test, made up on demand (a
// model of 100,000 rows holds no rows in memory). Row i is "Title <i>", year 1990 + i % 30,
// with a cover at `coverBase` + "<i>.png" (none when the base is empty) and a watched
// share of (i % 5) / 4.
class PosterListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { ItemIdRole = Qt::UserRole + 1, NameRole, YearRole, CoverRole, ProgressRole };

    explicit PosterListModel(int count, QString coverBase = {}, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows whose data a view has asked for.
    int rowsRead() const { return m_rowsRead.size(); }

private:
    int m_count;
    QString m_coverBase;
    mutable QSet<int> m_rowsRead;
};

} // namespace tavrin::test
