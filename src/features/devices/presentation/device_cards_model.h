#pragma once

#include "core/state/keyed_list_model.h"
#include "features/devices/presentation/device_card.h"

#include <QtQml/qqmlregistration.h>

// One section of the devices page, keyed by device id so a card keeps its place and
// focus when the list is redrawn after an action.
class DeviceCardsModel : public KeyedListModel<DeviceCard> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The devices page controller keeps the sections")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        DeviceIdRole = Qt::UserRole + 1,
        DisplayNameRole,
        PlatformLabelRole,
        PlatformIconRole,
        LastActiveRole,
        IsCurrentRole,
        LockBadgeRole,
        BusyRole,
    };

    explicit DeviceCardsModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    QString keyOf(const DeviceCard& card) const override { return card.id; }
};
