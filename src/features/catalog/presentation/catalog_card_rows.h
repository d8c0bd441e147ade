#pragma once

#include "features/catalog/presentation/catalog_card.h"

// The card roles and the id key over a keyed list model of cards (`Base`: whole lists
// or page by page), so that every list of cards reads the same to a delegate.
template <typename Base> class CatalogCardRows : public Base {
public:
    using Base::Base;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const CatalogCard* card = this->rowAt(index);
        return card ? CatalogCardRoles::value(*card, role) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return CatalogCardRoles::names(); }

protected:
    QString keyOf(const CatalogCard& card) const override { return card.id; }
};
