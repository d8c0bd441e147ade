/*
 * A QML-visible list model over Playlist rows. KeyedListModel supplies the row handling; this
 * class tells it how to identify and compare rows, and maps roles to fields.
 */
#pragma once

#include "core/state/keyed_list_model.h"
#include "features/playlists/data/playlist.h"

#include <QtQml/qqmlregistration.h>

// The account's playlists as a view lists them, one row per playlist with named roles.
class PlaylistListModel : public KeyedListModel<Playlist> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from PlaylistsCubit.playlists")

public:
    enum Role {
        // Starts above Qt::UserRole to keep clear of Qt's own roles.
        IdRole = Qt::UserRole + 1,
        NameRole,
        SourceTypeRole,
        ServerUrlRole,
        HasUsernameRole,
        HasPasswordRole,
        EpgUrlRole,
        FetchUserAgentRole,
        FetchRefererRole,
        IsActiveRole,
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const Playlist& playlist) const override { return playlist.id; }
    // Compares contents, while keyOf compares identity: a renamed playlist keeps its key but is no
    // longer the same row.
    bool sameRow(const Playlist& a, const Playlist& b) const override { return a.hasSameFields(b); }
};
