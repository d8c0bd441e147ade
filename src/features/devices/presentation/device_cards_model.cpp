/*
 * Serves the cards of one section to QML, one role for each card field. The rows come from
 * KeyedListModel, and this code maps roles to fields and announces changes of the count. A new
 * field needs a role in the enum, a case in data() and a name in roleNames().
 */
#include "features/devices/presentation/device_cards_model.h"

DeviceCardsModel::DeviceCardsModel(QObject* parent)
    : KeyedListModel(parent)
{
    // The count is read from rowCount(), so bindings to it update only if inserts, removals and
    // resets all announce it.
    connect(this, &QAbstractItemModel::rowsInserted, this, &DeviceCardsModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &DeviceCardsModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &DeviceCardsModel::countChanged);
}

QVariant DeviceCardsModel::data(const QModelIndex& index, int role) const
{
    const DeviceCard* row = rowAt(index);
    // An index without a row gives an invalid QVariant, as an unknown role does.
    if (!row) {
        return {};
    }
    const DeviceCard& card = *row;
    switch (role) {
    case DeviceIdRole:
        return card.id;
    case DisplayNameRole:
        return card.displayName;
    case PlatformLabelRole:
        return card.platformLabel;
    case PlatformIconRole:
        return card.platformIcon;
    case LastActiveRole:
        return card.lastActive;
    case IsCurrentRole:
        return card.isCurrent;
    case LockBadgeRole:
        return card.lockBadge;
    case BusyRole:
        return card.busy;
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceCardsModel::roleNames() const
{
    return {
        {DeviceIdRole, "deviceId"},
        {DisplayNameRole, "displayName"},
        {PlatformLabelRole, "platformLabel"},
        {PlatformIconRole, "platformIcon"},
        {LastActiveRole, "lastActive"},
        {IsCurrentRole, "isCurrent"},
        {LockBadgeRole, "lockBadge"},
        {BusyRole, "busy"},
    };
}
