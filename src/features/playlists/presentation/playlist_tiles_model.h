#pragma once

#include "core/state/keyed_list_model.h"
#include "core/widgets/action_list_model.h"
#include "features/playlists/presentation/playlist_tile.h"

#include <QHash>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The rows of the playlists page in the holder's order, each with the actions it offers.
class PlaylistTilesModel : public KeyedListModel<PlaylistTile> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playlists page's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PlaylistIdRole = Qt::UserRole + 1,
        NameRole,
        SourceTypeRole,
        IconNameRole,
        IsActiveRole,
        KindAndAddressRole,
        CredentialsLineRole,
        CatalogBusyRole,
        SummaryRole,
        StatChipsRole,
        SummaryHintRole,
        SummaryErrorRole,
        RowActionsRole,
    };
    Q_ENUM(Role)

    // The actions a row offers, in the order shown.
    using ActionsOf = std::function<QList<PageAction>(const PlaylistTile&)>;

    explicit PlaylistTilesModel(ActionsOf actionsOf, QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows that stay keep their delegates (and the focused one), whatever else changes.
    void setTiles(const QList<PlaylistTile>& tiles);
    const QList<PlaylistTile>& tiles() const { return rows(); }
    // The row's playlist, or none.
    const PlaylistTile* find(const QString& id) const;

signals:
    void countChanged();
    // A row's action was chosen.
    void rowActionTriggered(const QString& playlistId, const QString& actionId);

protected:
    QString keyOf(const PlaylistTile& tile) const override { return tile.playlist.id; }

private:
    ActionListModel* actionsFor(const QString& playlistId);

    ActionsOf m_actionsOf;
    QHash<QString, ActionListModel*> m_rowActions;
};
