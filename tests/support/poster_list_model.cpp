/*
 * Computes each value from its row number when asked, and stores only the count, the cover base
 * and the rows read.
 */
#include "support/poster_list_model.h"

namespace tavrin::test {

PosterListModel::PosterListModel(int count, QString coverBase, QObject* parent)
    : QAbstractListModel(parent)
    , m_count(count)
    , m_coverBase(std::move(coverBase))
{ }

int PosterListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows, which has no children.
    return parent.isValid() ? 0 : m_count;
}

QVariant PosterListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const int row = index.row();
    // Recorded before the role is examined, so an unknown role counts as well; a row read for
    // several roles counts once.
    m_rowsRead.insert(row);
    switch (role) {
    case ItemIdRole:
        return QStringLiteral("id-%1").arg(row);
    case NameRole:
    case Qt::DisplayRole:
        return QStringLiteral("Title %1").arg(row);
    case YearRole:
        return 1990 + row % 30;
    case CoverRole:
        return m_coverBase.isEmpty() ? QString() : m_coverBase + QString::number(row) + QStringLiteral(".png");
    case ProgressRole:
        // Row 7 gives 2 / 4.0 = 0.5; with an integer 4 it would be 0.
        return (row % 5) / 4.0;
    default:
        return {};
    }
}

QHash<int, QByteArray> PosterListModel::roleNames() const
{
    return {{ItemIdRole, "itemId"}, {NameRole, "name"}, {YearRole, "year"}, {CoverRole, "cover"},
        {ProgressRole, "progress"}};
}

} // namespace tavrin::test
