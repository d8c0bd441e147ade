#pragma once

#include <QJsonObject>

// The item totals of the whole catalogue per kind.
struct CategoryKindTotals {
    qint64 live = 0;
    qint64 vod = 0;
    qint64 series = 0;

    // From the category answer's `kind_item_totals` object: numbers truncated toward
    // zero, absent members 0. Throws JsonTypeError when a member is not a number.
    static CategoryKindTotals fromJson(const QJsonObject& json);

    friend bool operator==(const CategoryKindTotals&, const CategoryKindTotals&) = default;
};

size_t qHash(const CategoryKindTotals& totals, size_t seed = 0);
