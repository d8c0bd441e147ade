/*
 * Serves the rows of the sort list to QML and other views, reading one field of a row for each
 * role.
 */
#include "features/catalog/presentation/catalog_sort_model.h"

QVariant CatalogSortModel::data(const QModelIndex& index, int role) const
{
    // Without a row for the index, the view gets an invalid QVariant instead of a stale value.
    const CatalogSortRow* row = rowAt(index);
    if (!row) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return row->label;
    case SortKeyRole:
        return row->key;
    case ActiveRole:
        return row->active;
    case OfferedOnTvRole:
        return row->offeredOnTv;
    default:
        return {};
    }
}

QHash<int, QByteArray> CatalogSortModel::roleNames() const
{
    return {
        {SortKeyRole, "sortKey"},
        {LabelRole, "label"},
        {ActiveRole, "active"},
        {OfferedOnTvRole, "offeredOnTv"},
    };
}
