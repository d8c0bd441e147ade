#include "features/catalog/presentation/catalog_cards_model.h"

#include "core/state/row_count_signal.h"

CatalogCardsModel::CatalogCardsModel(QObject* parent)
    : KeyedListModel(parent)
{
    forwardRowCountChanges(this, &CatalogCardsModel::countChanged);
}

QVariant CatalogCardsModel::data(const QModelIndex& index, int role) const
{
    const CatalogCard* card = rowAt(index);
    return card ? CatalogCardRoles::value(*card, role) : QVariant();
}
