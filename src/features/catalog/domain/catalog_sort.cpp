/*
 * Holds the sort choices in one static list and finds a label by its exact key. Position matters:
 * the first entry doubles as the fallback, so the list must not become empty.
 */
#include "features/catalog/domain/catalog_sort.h"

using namespace Qt::StringLiterals;

const QList<CatalogSortOption>& catalogSortOptions()
{
    static const QList<CatalogSortOption> options{
        {u"latest"_s, u"sortLatest"_s},
        {u"release_date"_s, u"sortReleaseDate"_s},
        {u"rating"_s, u"sortRating"_s},
        {u"name_asc"_s, u"sortNameAZ"_s},
        {u"name_desc"_s, u"sortNameZA"_s},
    };
    return options;
}

QString catalogSortLabelKey(const QString& key)
{
    for (const CatalogSortOption& option : catalogSortOptions()) {
        if (option.key == key) {
            return option.labelKey;
        }
    }
    // Keys are matched with their case, so "RATING" ends up here and gets "sortLatest".
    return catalogSortOptions().first().labelKey;
}
