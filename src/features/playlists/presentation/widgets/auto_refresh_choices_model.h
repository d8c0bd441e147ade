#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The five auto-refresh intervals in their fixed order, each with its label, the
// longer label under it on TV, its icon, and whether it is the one selected.
class AutoRefreshChoicesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the auto-refresh picker")

public:
    enum Role {
        MinutesRole = Qt::UserRole + 1,
        LabelRole,
        SubtitleRole,
        IconNameRole,
        SelectedRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int selection() const { return m_selection; }
    void setSelection(int minutes);
    void retranslate();

private:
    int m_selection = 0;
};
