/*
 * Serves category filter rows to the chips and the sidebar through named roles. Both views can
 * share one model because a row carries a label for each of them beside the common id and
 * selection. Row changes are forwarded to countChanged from construction on.
 */
#include "features/catalog/presentation/catalog_filters_model.h"

#include "core/state/row_count_signal.h"

CatalogFiltersModel::CatalogFiltersModel(QObject* parent)
    : KeyedListModel(parent)
{
    forwardRowCountChanges(this, &CatalogFiltersModel::countChanged);
}

QVariant CatalogFiltersModel::data(const QModelIndex& index, int role) const
{
    const CatalogFilterRow* row = rowAt(index);
    // An index without a row yields an invalid value.
    if (!row) {
        return {};
    }
    switch (role) {
    // The standard display role reads as the sidebar's label, not the chip's.
    case Qt::DisplayRole:
    case SidebarLabelRole:
        return row->sidebarLabel;
    case FilterIdRole:
        return row->id;
    case ChipLabelRole:
        return row->chipLabel;
    case CountLineRole:
        return row->countLine;
    case SelectedRole:
        return row->selected;
    case IsAllRole:
        // Derived from the id and not stored, so any row with an empty id counts as the "all"
        // entry.
        return row->id.isEmpty();
    case IconRole:
        return row->icon;
    case DividerAfterRole:
        return row->dividerAfter;
    default:
        return {};
    }
}

QHash<int, QByteArray> CatalogFiltersModel::roleNames() const
{
    // Delegates bind to these names, so renaming one here means renaming it in the QML that reads
    // it.
    return {
        {FilterIdRole, "filterId"},
        {ChipLabelRole, "chipLabel"},
        {SidebarLabelRole, "sidebarLabel"},
        {CountLineRole, "countLine"},
        {SelectedRole, "selected"},
        {IsAllRole, "isAll"},
        {IconRole, "icon"},
        {DividerAfterRole, "dividerAfter"},
    };
}
