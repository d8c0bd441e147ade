#pragma once

#include "core/state/keyed_list_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where phone and desktop show an action; TV shows every action as a chip, in order.
namespace ActionPlacements {
Q_NAMESPACE
QML_NAMED_ELEMENT(ActionPlacement)

enum class ActionPlacement {
    Primary, // a filled button in the bar
    Bar, // an icon button in the bar, its label as the tip
    Menu, // an entry of the ⋮ menu
};
Q_ENUM_NS(ActionPlacement)
} // namespace ActionPlacements

using ActionPlacement = ActionPlacements::ActionPlacement;

// One action of a page or a row. The label is a message key, shown in the view's language.
struct PageAction {
    QString id;
    QString messageKey;
    QString icon;
    ActionPlacement placement = ActionPlacement::Menu;
    bool enabled = true;
    // Its work runs: the TV chip spins in place of its icon and leaves the focus order.
    bool busy = false;
    bool destructive = false;

    bool operator==(const PageAction&) const = default;
};

// The actions a page or a row offers, in the order shown; `AdaptiveActions` shows them
// and calls `trigger` with the chosen one, which the owner hears as `triggered`.
class ActionListModel : public KeyedListModel<PageAction> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a page's controller")

public:
    enum Role {
        ActionIdRole = Qt::UserRole + 1,
        MessageKeyRole,
        IconRole,
        PlacementRole,
        UsableRole,
        BusyRole,
        DestructiveRole,
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // An action not listed or disabled does nothing.
    Q_INVOKABLE void trigger(const QString& id);

signals:
    void triggered(const QString& id);

protected:
    QString keyOf(const PageAction& action) const override { return action.id; }
};
