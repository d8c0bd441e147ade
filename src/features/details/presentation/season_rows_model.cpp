/*
 * Maps each `SeasonRow` to the roles QML delegates bind to, and passes row count changes on as
 * `countChanged`.
 */
#include "features/details/presentation/season_rows_model.h"

#include "core/state/row_count_signal.h"

SeasonRowsModel::SeasonRowsModel(QObject* parent)
    : KeyedListModel(parent)
{
    forwardRowCountChanges(this, &SeasonRowsModel::countChanged);
}

QVariant SeasonRowsModel::data(const QModelIndex& index, int role) const
{
    const SeasonRow* row = rowAt(index);
    // Without a row behind the index the answer is an invalid QVariant.
    if (!row) {
        return {};
    }
    switch (role) {
    case SeasonNumberRole:
        return row->seasonNumber;
    case TitleRole:
        return row->title;
    case SubtitleRole:
        return row->subtitle;
    case SelectedRole:
        return row->selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> SeasonRowsModel::roleNames() const
{
    // Delegates bind by these names, so renaming one breaks them without a compile error.
    return {
        {SeasonNumberRole, "seasonNumber"},
        {TitleRole, "title"},
        {SubtitleRole, "subtitle"},
        {SelectedRole, "selected"},
    };
}
