#include "features/catalog/domain/catalog_content_kind.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString catalogCategoryPrefix(CatalogContentKind kind)
{
    switch (kind) {
    case CatalogContentKind::LiveTv:
        return u"live_"_s;
    case CatalogContentKind::Movies:
        return u"vod_"_s;
    case CatalogContentKind::Series:
        return u"series_"_s;
    }
    return {};
}

QList<Category> filterServerCategories(const QList<Category>& categories, CatalogContentKind kind)
{
    const QString prefix = catalogCategoryPrefix(kind);
    QList<Category> kept;
    for (const Category& category : categories) {
        if (category.id.toLower().startsWith(prefix)) {
            kept.append(category);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
        [](const Category& a, const Category& b) { return a.name.toLower() < b.name.toLower(); });
    return kept;
}

std::optional<qint64> catalogTotalOf(const std::optional<CategoryKindTotals>& totals, CatalogContentKind kind)
{
    if (!totals) {
        return std::nullopt;
    }
    switch (kind) {
    case CatalogContentKind::LiveTv:
        return totals->live;
    case CatalogContentKind::Movies:
        return totals->vod;
    case CatalogContentKind::Series:
        return totals->series;
    }
    return std::nullopt;
}

QString catalogAllLabelKey(CatalogContentKind kind)
{
    switch (kind) {
    case CatalogContentKind::LiveTv:
        return u"allChannels"_s;
    case CatalogContentKind::Movies:
        return u"allMovies"_s;
    case CatalogContentKind::Series:
        return u"allSeries"_s;
    }
    return {};
}

QString catalogKindIcon(CatalogContentKind kind)
{
    switch (kind) {
    case CatalogContentKind::LiveTv:
        return u"live_tv"_s;
    case CatalogContentKind::Movies:
        return u"movie"_s;
    case CatalogContentKind::Series:
        return u"tv"_s;
    }
    return {};
}

QString catalogEmptyIcon(CatalogContentKind kind)
{
    return kind == CatalogContentKind::LiveTv ? u"settings_input_antenna"_s : u"video_library"_s;
}

QString catalogEmptyTextKey(CatalogContentKind kind)
{
    return kind == CatalogContentKind::LiveTv ? u"catalogEmptyChannels"_s : u"catalogEmptyForFilter"_s;
}
