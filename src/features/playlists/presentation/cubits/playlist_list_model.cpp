/*
 * Answers a view's questions about one playlist row. data finds the row and picks the field for
 * the role, and roleNames gives the names under which QML delegates read those same roles. A role
 * added to the enum needs an entry in both.
 */
#include "features/playlists/presentation/cubits/playlist_list_model.h"

#include "core/utils/address_redaction.h"

QVariant PlaylistListModel::data(const QModelIndex& index, int role) const
{
    const Playlist* playlist = rowAt(index);
    // An index without a row yields an empty QVariant, as does an unknown role.
    if (!playlist) {
        return {};
    }
    switch (role) {
    case IdRole:
        return playlist->id;
    // Views that ask only for the standard display role get the name as well.
    case Qt::DisplayRole:
    case NameRole:
        return playlist->name;
    case SourceTypeRole:
        return QVariant::fromValue(playlist->sourceType);
    case ServerUrlRole:
        // Rows are for showing: an address's credentials stay out of view.
        return redactAddressCredentials(playlist->serverUrl);
    case HasUsernameRole:
        return playlist->hasUsername;
    case HasPasswordRole:
        return playlist->hasPassword;
    case EpgUrlRole:
        return playlist->epgUrlText();
    case FetchUserAgentRole:
        return playlist->fetchUserAgentText();
    case FetchRefererRole:
        return playlist->fetchRefererText();
    case IsActiveRole:
        return playlist->isActive;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaylistListModel::roleNames() const
{
    // The id is published as "playlistId" because "id" is reserved in QML.
    return {
        {IdRole, "playlistId"},
        {NameRole, "name"},
        {SourceTypeRole, "sourceType"},
        {ServerUrlRole, "serverUrl"},
        {HasUsernameRole, "hasUsername"},
        {HasPasswordRole, "hasPassword"},
        {EpgUrlRole, "epgUrl"},
        {FetchUserAgentRole, "fetchUserAgent"},
        {FetchRefererRole, "fetchReferer"},
        {IsActiveRole, "isActive"},
    };
}
