#pragma once

#include "core/state/keyed_list_model.h"
#include "features/profiles/data/profile.h"
#include "features/profiles/presentation/profile_card_look.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// The account's profiles as the selection page's cards show them, in the cloud's
// order. A card may offer deletion only while the list holds more than one profile.
class ProfileListModel : public KeyedListModel<ProfileCardLook> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile selection holder keeps the list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ProfileIdRole = Qt::UserRole + 1,
        NameRole,
        InitialsRole,
        AvatarColorRole,
        AvatarInkRole,
        AvatarIconRole,
        AvatarImageUrlRole,
        HasPinRole,
        IsKidsRole,
        CanDeleteRole,
    };
    Q_ENUM(Role)

    explicit ProfileListModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the list; the cards of profiles that stay keep their place and focus.
    void setProfiles(const QList<Profile>& profiles);

signals:
    void countChanged();

protected:
    QString keyOf(const ProfileCardLook& card) const override { return card.profileId; }
};
