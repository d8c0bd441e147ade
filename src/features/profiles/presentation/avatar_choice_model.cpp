/*
 * Presents the fixed table behind localAvatars() as a flat, read-only list for the picker. Nothing
 * is copied or changes, so the model never has to signal an update.
 */
#include "features/profiles/presentation/avatar_choice_model.h"

#include "features/profiles/presentation/profile_avatar.h"

AvatarChoiceModel::AvatarChoiceModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int AvatarChoiceModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(localAvatars().size());
}

QVariant AvatarChoiceModel::data(const QModelIndex& index, int role) const
{
    // Rejects rows outside the table before the unchecked array access below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const LocalAvatar& avatar = localAvatars()[static_cast<size_t>(index.row())];
    switch (role) {
    case KeyRole:
        return keyOf(index.row());
    case ColorRole:
        return avatar.colour;
    case Qt::DisplayRole:
    case IconRole:
        return avatar.icon;
    case InkRole:
        return iconOnAvatar(avatar.colour);
    default:
        return {};
    }
}

QHash<int, QByteArray> AvatarChoiceModel::roleNames() const
{
    return {
        {KeyRole, "key"},
        {ColorRole, "color"},
        {IconRole, "icon"},
        {InkRole, "ink"},
    };
}

QString AvatarChoiceModel::keyOf(int row)
{
    // Keys count from 1 and rows from 0: row 0 gives "avatar_1" and row 11 "avatar_12".
    return QStringLiteral("avatar_%1").arg(row + 1);
}
