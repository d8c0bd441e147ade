#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The twelve built-in avatars in picker order, row N-1 holding the one whose key is
// "avatar_N".
class AvatarChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ColorRole,
        IconRole,
        InkRole,
    };
    Q_ENUM(Role)

    explicit AvatarChoiceModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The key the cloud stores for the avatar in `row`, without leading zeros.
    static QString keyOf(int row);
};
