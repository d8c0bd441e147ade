#pragma once

#include "features/playlists/presentation/playlist_tile.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The rows of the playlists page in the holder's order.
class PlaylistTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playlists page's controller")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        PlaylistIdRole = Qt::UserRole + 1,
        NameRole,
        SourceTypeRole,
        IconNameRole,
        IsActiveRole,
        // Whether "Switch to this" is offered: the playlist is not the active one.
        CanSwitchRole,
        KindAndAddressRole,
        CredentialsLineRole,
        CatalogBusyRole,
        SummaryRole,
        StatChipsRole,
        SummaryHintRole,
        SummaryErrorRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows that keep their place are updated in place, so views keep their delegates
    // (and the focused one); a different list replaces the rows.
    void setTiles(QList<PlaylistTile> tiles);
    const QList<PlaylistTile>& tiles() const { return m_tiles; }
    // The row's playlist, or none.
    const PlaylistTile* find(const QString& id) const;

signals:
    void countChanged();

private:
    QList<PlaylistTile> m_tiles;
};
