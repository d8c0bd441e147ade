#include "features/profiles/presentation/profile_list_model.h"

ProfileListModel::ProfileListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int ProfileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_cards.size());
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const ProfileCardLook& card = m_cards.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return card.name;
    case ProfileIdRole:
        return card.profileId;
    case InitialsRole:
        return card.initials;
    case AvatarColorRole:
        return card.avatarColour;
    case AvatarInkRole:
        return card.avatarInk;
    case AvatarIconRole:
        return card.avatarIcon;
    case AvatarImageUrlRole:
        return card.avatarImageUrl;
    case HasPinRole:
        return card.hasPin;
    case IsKidsRole:
        return card.isKids;
    case CanDeleteRole:
        return m_cards.size() > 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileListModel::roleNames() const
{
    return {
        {ProfileIdRole, "profileId"},
        {NameRole, "name"},
        {InitialsRole, "initials"},
        {AvatarColorRole, "avatarColor"},
        {AvatarInkRole, "avatarInk"},
        {AvatarIconRole, "avatarIcon"},
        {AvatarImageUrlRole, "avatarImageUrl"},
        {HasPinRole, "hasPin"},
        {IsKidsRole, "isKids"},
        {CanDeleteRole, "canDelete"},
    };
}

void ProfileListModel::setProfiles(const QList<Profile>& profiles)
{
    QList<ProfileCardLook> cards;
    cards.reserve(profiles.size());
    for (const Profile& profile : profiles) {
        cards.append(ProfileCardLook::of(profile));
    }
    if (cards == m_cards) {
        return;
    }
    const bool countChanges = cards.size() != m_cards.size();
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
    if (countChanges) {
        emit countChanged();
    }
}
