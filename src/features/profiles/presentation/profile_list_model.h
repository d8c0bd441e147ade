#pragma once

#include "features/profiles/data/profile.h"
#include "features/profiles/presentation/profile_card_look.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The account's profiles as the selection page's cards show them, in the cloud's
// order. A card may offer deletion only while the list holds more than one profile.
class ProfileListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile selection holder keeps the list")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the list; a list that looks the same changes nothing, so the cards and
    // their focus stay.
    void setProfiles(const QList<Profile>& profiles);

signals:
    void countChanged();

private:
    QList<ProfileCardLook> m_cards;
};
