/*
 * Serves continue-watching cards to QML by role. Views ask `roleNames` for the names their
 * delegates use, and `data` then reads the matching value from the card at the index. The
 * constructor ties the structural signals of the model to `countChanged`, which keeps bindings on
 * `count` current.
 */
#include "features/home/presentation/continue_watching_model.h"

#include "features/home/presentation/optional_variant.h"

using namespace Qt::StringLiterals;

ContinueWatchingModel::ContinueWatchingModel(QObject* parent)
    : KeyedListModel(parent)
{
    // Insertions, removals and resets are the changes that can alter the row count; a plain data
    // change does not need to signal it.
    connect(this, &QAbstractItemModel::rowsInserted, this, &ContinueWatchingModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ContinueWatchingModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ContinueWatchingModel::countChanged);
}

QVariant ContinueWatchingModel::data(const QModelIndex& index, int role) const
{
    const ContinueWatchingCard* card = rowAt(index);
    // An index without a card gives an empty variant.
    if (!card) {
        return {};
    }
    const bool movie = card->kind == ContinueWatchingCard::Kind::Movie;
    switch (role) {
    case ContentIdRole:
        return card->contentId;
    case ContentTypeRole:
        return card->contentType;
    case TitleRole:
        return card->title;
    case SubtitleRole:
        return card->subtitle;
    case PosterRole:
        return card->poster.value_or(QString());
    case FallbackIconRole:
        return movie ? u"movie"_s : u"play_circle"_s;
    case ProgressRole:
        return card->progress;
    case LookupKindRole:
        // Episode cards are looked up as a series too, because their lookup year and id are those
        // of the series.
        return movie ? u"movie"_s : u"series"_s;
    case LookupTitleRole:
        return card->lookupTitle;
    case LookupYearRole:
        return optionalVariant(card->lookupYear);
    case LookupTmdbIdRole:
        return optionalVariant(card->lookupTmdbId);
    case PositionRole:
        return card->positionSeconds;
    case DurationRole:
        // A missing duration becomes 0, so QML cannot tell an unknown length from a zero one. The
        // lookup year and id go through `optionalVariant` instead.
        return card->durationSeconds.value_or(0);
    case FullyWatchedRole:
        return card->isFullyWatched;
    case SeriesIdRole:
        return card->seriesId.value_or(QString());
    case SeriesTmdbIdRole:
        return card->seriesTmdbId.value_or(0);
    default:
        return {};
    }
}

QHash<int, QByteArray> ContinueWatchingModel::roleNames() const
{
    // A role needs an entry here as well as a case in `data`, or delegates cannot reach it by
    // name.
    return {{ContentIdRole, "contentId"}, {ContentTypeRole, "contentType"}, {TitleRole, "title"},
        {SubtitleRole, "subtitle"}, {PosterRole, "poster"}, {FallbackIconRole, "fallbackIcon"},
        {ProgressRole, "progress"}, {LookupKindRole, "lookupKind"}, {LookupTitleRole, "lookupTitle"},
        {LookupYearRole, "lookupYear"}, {LookupTmdbIdRole, "lookupTmdbId"}, {PositionRole, "position"},
        {DurationRole, "duration"}, {FullyWatchedRole, "fullyWatched"}, {SeriesIdRole, "seriesId"},
        {SeriesTmdbIdRole, "seriesTmdbId"}};
}
