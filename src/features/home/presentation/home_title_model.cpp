/*
 * Serves HomeTitle rows to QML by named role and keeps the count property's signal in step with
 * the row signals.
 */
#include "features/home/presentation/home_title_model.h"

#include "features/home/presentation/optional_variant.h"

HomeTitleModel::HomeTitleModel(QObject* parent)
    : KeyedListModel(parent)
{
    // The count property reads rowCount(), so inserts, removals and resets must each raise its
    // signal or bindings would keep an old number.
    connect(this, &QAbstractItemModel::rowsInserted, this, &HomeTitleModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &HomeTitleModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &HomeTitleModel::countChanged);
}

QVariant HomeTitleModel::data(const QModelIndex& index, int role) const
{
    // No row for the index gives an invalid value.
    const HomeTitle* title = rowAt(index);
    if (!title) {
        return {};
    }
    switch (role) {
    case ItemIdRole:
        return title->id;
    case NameRole:
        return title->name;
    case YearRole:
        return optionalVariant(title->year);
    case ImageRole:
        // A missing image is an empty string, whereas a missing year, TMDB id or progress reads as
        // undefined.
        return title->image.value_or(QString());
    case TmdbIdRole:
        return optionalVariant(title->tmdbId);
    case SubtitleRole:
        return title->subtitle;
    case ProgressRole:
        return optionalVariant(title->progress);
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeTitleModel::roleNames() const
{
    // Delegates use these names; a new role needs an entry here and a case in data().
    return {{ItemIdRole, "itemId"}, {NameRole, "name"}, {YearRole, "year"}, {ImageRole, "image"},
        {TmdbIdRole, "tmdbId"}, {SubtitleRole, "subtitle"}, {ProgressRole, "progress"}};
}
