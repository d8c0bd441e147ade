/*
 * Serves the rows of one menu to QML by role and keeps an enabled flag beside them. The base list
 * model holds the rows.
 */
#include "features/player/presentation/player_menu_model.h"

#include "core/state/row_count_signal.h"

PlayerMenuModel::PlayerMenuModel(QObject* parent)
    : KeyedListModel(parent)
{
    forwardRowCountChanges(this, &PlayerMenuModel::countChanged);
}

QVariant PlayerMenuModel::data(const QModelIndex& index, int role) const
{
    // An index without a row gives an invalid QVariant, as does an unknown role.
    const Row* row = rowAt(index);
    if (!row) {
        return {};
    }
    switch (role) {
    case LabelRole:
        return row->label;
    case ValueRole:
        return row->value;
    case SelectedRole:
        return row->selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlayerMenuModel::roleNames() const
{
    return {{LabelRole, "label"}, {ValueRole, "value"}, {SelectedRole, "selected"}};
}

void PlayerMenuModel::setRows(const QList<Row>& rows, bool enabled)
{
    // The rows go in first, so a handler of enabledChanged already finds the new ones.
    KeyedListModel::setRows(rows);
    if (enabled != m_enabled) {
        m_enabled = enabled;
        emit enabledChanged();
    }
}
