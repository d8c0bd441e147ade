#pragma once

#include "core/state/keyed_list_model.h"
#include "features/catalog/presentation/catalog_card_rows.h"

#include <QtQml/qqmlregistration.h>

// A rail's cards (search results, favorites), replaced whole when a new answer arrives.
class CatalogCardsModel : public CatalogCardRows<KeyedListModel<CatalogCard>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a catalogue page's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit CatalogCardsModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }

signals:
    void countChanged();
};
