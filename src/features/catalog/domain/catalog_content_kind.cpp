/*
 * Answers what depends on a catalogue's kind: category prefix, totals, label keys and glyphs. The
 * prefix, the "all" label and its icon come from one set of static records, while the totals and
 * the empty view branch on the kind themselves, so a new kind must be added in several places. The
 * prefix also drives the filter that picks one kind's categories out of a mixed list.
 */
#include "features/catalog/domain/catalog_content_kind.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What follows from the kind, in one place.
struct KindTraits {
    QString categoryPrefix;
    QString allLabelKey;
    QString icon;
};

// The records are built once, on first use, and live until the program ends, so the returned
// reference stays valid.
const KindTraits& traitsOf(CatalogContentKind kind)
{
    static const KindTraits liveTv{u"live_"_s, u"allChannels"_s, u"live_tv"_s};
    static const KindTraits movies{u"vod_"_s, u"allMovies"_s, u"movie"_s};
    static const KindTraits series{u"series_"_s, u"allSeries"_s, u"tv"_s};
    switch (kind) {
    case CatalogContentKind::LiveTv:
        return liveTv;
    case CatalogContentKind::Series:
        return series;
    // Movies shares the return below the switch, which also serves a value outside the enum.
    // Without a default label the compiler can still warn about a kind left out.
    case CatalogContentKind::Movies:
        break;
    }
    return movies;
}

} // namespace

QString catalogCategoryPrefix(CatalogContentKind kind)
{
    return traitsOf(kind).categoryPrefix;
}

QList<Category> filterServerCategories(const QList<Category>& categories, CatalogContentKind kind)
{
    const QString prefix = catalogCategoryPrefix(kind);
    QList<Category> kept;
    for (const Category& category : categories) {
        // Only the id is lowered, because the prefixes are lower case already: "VOD_12" matches
        // "vod_" and is kept with its id unchanged.
        if (category.id.toLower().startsWith(prefix)) {
            kept.append(category);
        }
    }
    // Stable, so names that differ only in case stay in their incoming order: News, action, news
    // becomes action, News, news. Names compare by character code, not by the rules of a locale.
    std::stable_sort(kept.begin(), kept.end(),
        [](const Category& a, const Category& b) { return a.name.toLower() < b.name.toLower(); });
    return kept;
}

std::optional<qint64> catalogTotalOf(const std::optional<CategoryKindTotals>& totals, CatalogContentKind kind)
{
    // Missing totals stay unknown instead of reading as zero.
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
    // Reached only by a value outside the enum.
    return std::nullopt;
}

QString catalogAllLabelKey(CatalogContentKind kind)
{
    return traitsOf(kind).allLabelKey;
}

QString catalogKindIcon(CatalogContentKind kind)
{
    return traitsOf(kind).icon;
}

QString catalogCategoryIcon(const QString& icon, bool selected)
{
    // The bundled icon font names its filled forms plainly; of the sidebar's glyphs only
    // the folder also comes outlined (open), and the movie and TV-set glyphs come filled only.
    if (!selected && icon == u"folder") {
        return u"folder_open"_s;
    }
    return icon;
}

// Movies and series share the glyph and the text of the empty view; live TV has its own of each.
QString catalogEmptyIcon(CatalogContentKind kind)
{
    return kind == CatalogContentKind::LiveTv ? u"settings_input_antenna"_s : u"video_library"_s;
}

QString catalogEmptyTextKey(CatalogContentKind kind)
{
    return kind == CatalogContentKind::LiveTv ? u"catalogEmptyChannels"_s : u"catalogEmptyForFilter"_s;
}
