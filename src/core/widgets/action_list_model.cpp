/*
 * Hands the actions to QML by role and sends the chosen action's id back as a signal. A role needs
 * both a case in `data` and a name in `roleNames` before a delegate can use it.
 */
#include "core/widgets/action_list_model.h"

#include <algorithm>

QVariant ActionListModel::data(const QModelIndex& index, int role) const
{
    const PageAction* action = rowAt(index);
    if (!action) {
        return {};
    }
    switch (role) {
    case ActionIdRole:
        return action->id;
    // Both roles give the untranslated key, so the view has to look up the label.
    case Qt::DisplayRole:
    case MessageKeyRole:
        return action->messageKey;
    case IconRole:
        return action->icon;
    case PlacementRole:
        return QVariant::fromValue(action->placement);
    case UsableRole:
        return action->enabled;
    case BusyRole:
        return action->busy;
    case DestructiveRole:
        return action->destructive;
    default:
        return {};
    }
}

QHash<int, QByteArray> ActionListModel::roleNames() const
{
    // Replaces the default names altogether, so `Qt::DisplayRole` has no name in QML.
    return {
        {ActionIdRole, "actionId"},
        {MessageKeyRole, "messageKey"},
        {IconRole, "iconName"},
        {PlacementRole, "placement"},
        {UsableRole, "usable"},
        {BusyRole, "busy"},
        {DestructiveRole, "destructive"},
    };
}

void ActionListModel::trigger(const QString& id)
{
    const auto found = std::ranges::find(rows(), id, &PageAction::id);
    // The end test comes first, since an unknown id leaves nothing to dereference.
    if (found != rows().end() && found->enabled) {
        emit triggered(id);
    }
}
