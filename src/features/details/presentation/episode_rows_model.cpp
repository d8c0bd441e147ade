/*
 * Serves episode rows to QML, one role for each field. The Role enum, the switch in data() and the
 * names in roleNames() must stay in step: a role missing from the switch reads as an invalid
 * value, and delegates can't name one missing from roleNames().
 */
#include "features/details/presentation/episode_rows_model.h"

#include "core/state/row_count_signal.h"

EpisodeRowsModel::EpisodeRowsModel(QObject* parent)
    : KeyedListModel(parent)
{
    // count() reads rowCount(), so countChanged has to follow the model's row changes.
    forwardRowCountChanges(this, &EpisodeRowsModel::countChanged);
}

QVariant EpisodeRowsModel::data(const QModelIndex& index, int role) const
{
    const EpisodeRow* row = rowAt(index);
    // An index without a row yields an invalid value.
    if (!row) {
        return {};
    }
    switch (role) {
    case IdRole:
        return row->id;
    case EpisodeNumberRole:
        return row->episodeNumber;
    case TitleRole:
        return row->title;
    case SubtitleRole:
        return row->subtitle;
    case OverviewRole:
        return row->overview;
    case ImageUrlRole:
        return row->imageUrl;
    case WatchedRole:
        return row->watched;
    case InProgressRole:
        return row->inProgress;
    case ProgressRole:
        return row->progress;
    default:
        return {};
    }
}

QHash<int, QByteArray> EpisodeRowsModel::roleNames() const
{
    return {
        {IdRole, "episodeId"},
        {EpisodeNumberRole, "episodeNumber"},
        {TitleRole, "title"},
        {SubtitleRole, "subtitle"},
        {OverviewRole, "overview"},
        {ImageUrlRole, "imageUrl"},
        {WatchedRole, "watched"},
        {InProgressRole, "inProgress"},
        {ProgressRole, "progress"},
    };
}
