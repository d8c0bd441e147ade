/*
 * Keeps the playlist rows for a view together with one action model per playlist id. setTiles is
 * the way in: it fills the action models, replaces the rows, then drops the action models of ids
 * no longer listed. A chosen action travels back as a signal carrying both the playlist id and the
 * action id. Action models are children of this model and survive updates for as long as their
 * playlist stays listed.
 */
#include "features/playlists/presentation/playlist_tiles_model.h"

#include "core/state/row_count_signal.h"

#include <QSet>
#include <algorithm>

// actionsOf is called for each tile on every setTiles, so it must hold a callable; an empty one
// would throw there.
PlaylistTilesModel::PlaylistTilesModel(ActionsOf actionsOf, QObject* parent)
    : KeyedListModel(parent)
    , m_actionsOf(std::move(actionsOf))
{
    forwardRowCountChanges(this, &PlaylistTilesModel::countChanged);
}

QVariant PlaylistTilesModel::data(const QModelIndex& index, int role) const
{
    const PlaylistTile* tile = rowAt(index);
    if (!tile) {
        return {};
    }
    switch (role) {
    case PlaylistIdRole:
        return tile->playlist.id;
    case Qt::DisplayRole:
    case NameRole:
        return tile->playlist.name;
    case SourceTypeRole:
        return QVariant::fromValue(tile->playlist.sourceType);
    case IconNameRole:
        return tile->iconName;
    case IsActiveRole:
        return tile->playlist.isActive;
    case KindAndAddressRole:
        return tile->kindAndAddress;
    case CredentialsLineRole:
        return tile->credentialsLine;
    case CatalogBusyRole:
        return tile->catalogBusy;
    case SummaryRole:
        return QVariant::fromValue(tile->summary);
    case StatChipsRole:
        return tile->statChips;
    case SummaryHintRole:
        return tile->summaryHint;
    case SummaryErrorRole:
        return tile->summaryError;
    case RowActionsRole:
        // value() returns null for an unknown id and, unlike operator[], adds no entry.
        return QVariant::fromValue(m_rowActions.value(tile->playlist.id));
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaylistTilesModel::roleNames() const
{
    return {
        {PlaylistIdRole, "playlistId"},
        {NameRole, "name"},
        {SourceTypeRole, "sourceType"},
        {IconNameRole, "iconName"},
        {IsActiveRole, "isActive"},
        {KindAndAddressRole, "kindAndAddress"},
        {CredentialsLineRole, "credentialsLine"},
        {CatalogBusyRole, "catalogBusy"},
        {SummaryRole, "summary"},
        {StatChipsRole, "statChips"},
        {SummaryHintRole, "summaryHint"},
        {SummaryErrorRole, "summaryError"},
        {RowActionsRole, "rowActions"},
    };
}

void PlaylistTilesModel::setTiles(const QList<PlaylistTile>& tiles)
{
    // A row's actions are in place before a view asks for them.
    QSet<QString> listed;
    for (const PlaylistTile& tile : tiles) {
        listed.insert(tile.playlist.id);
        actionsFor(tile.playlist.id)->setRows(m_actionsOf(tile));
    }
    setRows(tiles);
    // Runs after setRows, so that a row still in the list does not lose its action model.
    for (auto it = m_rowActions.begin(); it != m_rowActions.end();) {
        if (listed.contains(it.key())) {
            ++it;
        } else {
            // Deletion is deferred because this update may have been set off by a signal of that
            // very model.
            it.value()->deleteLater();
            it = m_rowActions.erase(it);
        }
    }
}

ActionListModel* PlaylistTilesModel::actionsFor(const QString& playlistId)
{
    // A reference into the hash: a new id gets a null slot, which the assignment below fills.
    // Nothing may be inserted while the reference is in use.
    ActionListModel*& actions = m_rowActions[playlistId];
    if (!actions) {
        actions = new ActionListModel(this);
        // The id is captured by value, as the connection outlives this call. It is made once per
        // model, so repeated updates do not repeat the signal.
        connect(actions, &ActionListModel::triggered, this,
            [this, playlistId](const QString& actionId) { emit rowActionTriggered(playlistId, actionId); });
    }
    return actions;
}

const PlaylistTile* PlaylistTilesModel::find(const QString& id) const
{
    // The result points into the row list and is good until the rows change; copy what must last
    // longer.
    const auto found = std::ranges::find_if(rows(), [&id](const PlaylistTile& tile) { return tile.playlist.id == id; });
    return found == rows().end() ? nullptr : &*found;
}
