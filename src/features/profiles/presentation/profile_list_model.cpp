/*
 * Feeds profile cards to QML by converting each profile to its finished look before the keyed base
 * model takes the rows. Reads go through the roles, and nearly all of them return a stored field.
 * The delete offer is the exception: it is computed from the row count, so replacing the list has
 * to announce its change separately.
 */
#include "features/profiles/presentation/profile_list_model.h"

#include "core/state/row_count_signal.h"

ProfileListModel::ProfileListModel(QObject* parent)
    : KeyedListModel(parent)
{
    forwardRowCountChanges(this, &ProfileListModel::countChanged);
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const
{
    // An index without a row gives an empty variant instead of a read out of range.
    const ProfileCardLook* card = rowAt(index);
    if (!card) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return card->name;
    case ProfileIdRole:
        return card->profileId;
    case InitialsRole:
        return card->initials;
    case AvatarColorRole:
        return card->avatarColour;
    case AvatarInkRole:
        return card->avatarInk;
    case AvatarIconRole:
        return card->avatarIcon;
    case AvatarImageUrlRole:
        return card->avatarImageUrl;
    case HasPinRole:
        return card->hasPin;
    case IsKidsRole:
        return card->isKids;
    case CanDeleteRole:
        return count() > 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileListModel::roleNames() const
{
    // These strings are the names QML delegates bind to, so renaming one breaks its bindings even
    // though the C++ still compiles.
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
    // Must be read before setRows(), which changes the count.
    const bool couldDelete = count() > 1;
    setRows(cards);
    // Every card's delete offer follows the count.
    if (couldDelete != (count() > 1) && count() > 0) {
        // The offer is not a field of the card, so comparing cards cannot reveal its change. Going
        // from one profile to two signals all rows, from two to three none; an emptied list has no
        // valid last index and is skipped.
        emit dataChanged(index(0), index(count() - 1), {CanDeleteRole});
    }
}
