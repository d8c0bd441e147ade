#pragma once

#include "core/content/category.h"
#include "core/content/category_kind_totals.h"

#include <QList>
#include <optional>

// The category listing: the categories in answer order and, when the answer has
// them, the catalogue's item totals per kind. The empty bundle has neither.
struct CategoriesBundle {
    QList<Category> categories;
    std::optional<CategoryKindTotals> kindItemTotals;

    friend bool operator==(const CategoriesBundle&, const CategoriesBundle&) = default;
};

size_t qHash(const CategoriesBundle& bundle, size_t seed = 0);
