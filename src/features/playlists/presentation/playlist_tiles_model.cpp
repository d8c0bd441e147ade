#include "features/playlists/presentation/playlist_tiles_model.h"

#include <algorithm>

int PlaylistTilesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_tiles.size());
}

QVariant PlaylistTilesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const PlaylistTile& tile = m_tiles.at(index.row());
    switch (role) {
    case PlaylistIdRole:
        return tile.playlist.id;
    case Qt::DisplayRole:
    case NameRole:
        return tile.playlist.name;
    case SourceTypeRole:
        return QVariant::fromValue(tile.playlist.sourceType);
    case IconNameRole:
        return tile.iconName;
    case IsActiveRole:
        return tile.playlist.isActive;
    case CanSwitchRole:
        return !tile.playlist.isActive;
    case KindAndAddressRole:
        return tile.kindAndAddress;
    case CredentialsLineRole:
        return tile.credentialsLine;
    case CatalogBusyRole:
        return tile.catalogBusy;
    case SummaryRole:
        return QVariant::fromValue(tile.summary);
    case StatChipsRole:
        return tile.statChips;
    case SummaryHintRole:
        return tile.summaryHint;
    case SummaryErrorRole:
        return tile.summaryError;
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
        {CanSwitchRole, "canSwitch"},
        {KindAndAddressRole, "kindAndAddress"},
        {CredentialsLineRole, "credentialsLine"},
        {CatalogBusyRole, "catalogBusy"},
        {SummaryRole, "summary"},
        {StatChipsRole, "statChips"},
        {SummaryHintRole, "summaryHint"},
        {SummaryErrorRole, "summaryError"},
    };
}

void PlaylistTilesModel::setTiles(QList<PlaylistTile> tiles)
{
    const bool sameRows = std::ranges::equal(
        tiles, m_tiles, [](const PlaylistTile& a, const PlaylistTile& b) { return a.playlist.id == b.playlist.id; });
    if (!sameRows) {
        const bool countChanges = tiles.size() != m_tiles.size();
        beginResetModel();
        m_tiles = std::move(tiles);
        endResetModel();
        if (countChanges) {
            emit countChanged();
        }
        return;
    }
    for (int row = 0; row < m_tiles.size(); ++row) {
        if (!(m_tiles.at(row) == tiles.at(row))) {
            m_tiles[row] = tiles.at(row);
            emit dataChanged(index(row), index(row));
        }
    }
}

const PlaylistTile* PlaylistTilesModel::find(const QString& id) const
{
    const auto found
        = std::ranges::find_if(m_tiles, [&id](const PlaylistTile& tile) { return tile.playlist.id == id; });
    return found == m_tiles.end() ? nullptr : &*found;
}
