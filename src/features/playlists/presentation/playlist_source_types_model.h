#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The three segments of the source-type selector, in the kinds' order, each with its
// label and icon.
class PlaylistSourceTypesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playlist form's controller")

public:
    enum Role {
        SourceTypeRole = Qt::UserRole + 1,
        LabelRole,
        IconNameRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The labels are read again (the view's language changed).
    void retranslate();
};
