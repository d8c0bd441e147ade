/*
 * Folds the categories, in order, and any totals into one seed, matching the bundle's memberwise
 * equality.
 */
#include "core/content/categories_bundle.h"

#include <QHashFunctions>

size_t qHash(const CategoriesBundle& bundle, size_t seed)
{
    seed = qHashRange(bundle.categories.cbegin(), bundle.categories.cend(), seed);
    return bundle.kindItemTotals ? qHash(*bundle.kindItemTotals, seed) : seed;
}
