/*
 * Declares a keyed list model of category filters that QML can read but not create. Rows are told
 * apart by category id, read through the roles, and counted through a property whose change signal
 * follows the rows.
 */
#pragma once

#include "core/state/keyed_list_model.h"
#include "features/catalog/presentation/catalog_filter_row.h"

#include <QtQml/qqmlregistration.h>

// The "all" entry followed by the kind's categories, for the chips and the sidebar.
class CatalogFiltersModel : public KeyedListModel<CatalogFilterRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the catalogue page's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // Starts above Qt::UserRole, clear of Qt's own roles such as DisplayRole.
        FilterIdRole = Qt::UserRole + 1,
        ChipLabelRole,
        SidebarLabelRole,
        CountLineRole,
        SelectedRole,
        IsAllRole,
        IconRole,
        DividerAfterRole,
    };
    Q_ENUM(Role)

    explicit CatalogFiltersModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    // The "all" entry's key is the empty string, so a category with an empty id would share its
    // key.
    QString keyOf(const CatalogFilterRow& row) const override { return row.id; }
};
