/*
 * Reads the three per-kind totals, with a missing one counting as 0, and hashes them. The hash
 * covers the same members as the defaulted equality, so equal totals hash alike.
 */
#include "core/content/category_kind_totals.h"

#include "core/utils/json_record_reader.h"

#include <QHashFunctions>

using namespace Qt::Literals::StringLiterals;

CategoryKindTotals CategoryKindTotals::fromJson(const QJsonObject& json)
{
    const JsonRecordReader fields(json);
    CategoryKindTotals totals;
    totals.live = fields.numberOnly("live"_L1).value_or(0);
    totals.vod = fields.numberOnly("vod"_L1).value_or(0);
    totals.series = fields.numberOnly("series"_L1).value_or(0);
    return totals;
}

size_t qHash(const CategoryKindTotals& totals, size_t seed)
{
    return qHashMulti(seed, totals.live, totals.vod, totals.series);
}
