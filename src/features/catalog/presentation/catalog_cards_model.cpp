/*
 * Connects the model's row changes to countChanged, so that bindings to count follow them.
 */
#include "features/catalog/presentation/catalog_cards_model.h"

#include "core/state/row_count_signal.h"

CatalogCardsModel::CatalogCardsModel(QObject* parent)
    : CatalogCardRows(parent)
{
    forwardRowCountChanges(this, &CatalogCardsModel::countChanged);
}
