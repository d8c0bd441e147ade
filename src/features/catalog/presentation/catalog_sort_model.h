#pragma once

#include "core/state/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

struct CatalogSortRow {
    QString key;
    QString label;
    bool active = false;
    // The TV sort dialog leaves out what a kind cannot be ordered by.
    bool offeredOnTv = true;

    friend bool operator==(const CatalogSortRow&, const CatalogSortRow&) = default;
};

// The orders a catalogue can be listed in, the one in force marked active.
class CatalogSortModel : public KeyedListModel<CatalogSortRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the catalogue page's controller")

public:
    enum Role { SortKeyRole = Qt::UserRole + 1, LabelRole, ActiveRole, OfferedOnTvRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const CatalogSortRow& row) const override { return row.key; }
};
