#pragma once

#include "core/content/category.h"
#include "core/content/category_kind_totals.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What a categorized catalogue lists; QML names it `CatalogContentKind.Movies`.
namespace CatalogContentKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(CatalogContentKind)

enum class CatalogContentKind {
    LiveTv,
    Movies,
    Series,
};
Q_ENUM_NS(CatalogContentKind)
} // namespace CatalogContentKinds

using CatalogContentKind = CatalogContentKinds::CatalogContentKind;

// The cloud marks a category's kind by the start of its id, in any letter case.
QString catalogCategoryPrefix(CatalogContentKind kind);
// The kind's categories, ordered by name ignoring case (an unnamed one first); ids keep their case.
QList<Category> filterServerCategories(const QList<Category>& categories, CatalogContentKind kind);
// The kind's share of the catalogue totals; none without totals.
std::optional<qint64> catalogTotalOf(const std::optional<CategoryKindTotals>& totals, CatalogContentKind kind);
// The message key of the "all" entry in the sidebar.
QString catalogAllLabelKey(CatalogContentKind kind);
// The icon font's glyph of the sidebar's "all" entry.
QString catalogKindIcon(CatalogContentKind kind);
// The glyph of a TV sidebar entry: the filled form when selected, else the outlined
// form where the icon font has one; other glyphs (live TV) stay as they are.
QString catalogCategoryIcon(const QString& icon, bool selected);
// The glyph and the message key of the view of an empty list.
QString catalogEmptyIcon(CatalogContentKind kind);
QString catalogEmptyTextKey(CatalogContentKind kind);
