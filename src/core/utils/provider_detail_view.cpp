/*
 * Reads a record together with the objects nested in it, which fill its gaps. The constructor
 * collects those objects in key order; value() then resolves one key on demand and toObject()
 * merges all of them. Both must apply the same gap rule, or the two readings would differ.
 */
#include "core/utils/provider_detail_view.h"

#include "core/utils/json_parsing.h"

ProviderDetailView::ProviderDetailView(const QJsonObject& record, std::span<const QLatin1StringView> fillerKeys)
    : m_record(record)
{
    for (const auto key : fillerKeys) {
        const QJsonValue nested = m_record.value(key);
        if (nested.isObject()) {
            m_fillers.append(IndexedJsonObject(nested.toObject()));
        }
    }
}

// Zero, false and empty arrays or objects are values, not gaps.
bool ProviderDetailView::leavesGap(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return true;
    case QJsonValue::String:
        return isBlank(value.toString());
    default:
        return false;
    }
}

QJsonValue ProviderDetailView::value(QLatin1StringView key) const
{
    QJsonValue current = m_record.value(key);
    if (m_fillers.isEmpty()) {
        return current;
    }
    const bool absent = current.isUndefined() || current.isNull();
    if (!absent && !current.isString()) {
        return current;
    }
    for (qsizetype i = 0; i < m_fillers.size(); ++i) {
        QJsonValue candidate = m_fillers[i].value(key);
        if (candidate.isNull() || candidate.isUndefined()) {
            continue;
        }
        // Only now is it worth reading the text to see whether it is blank.
        if (!leavesGap(current)) {
            return current;
        }
        // A blank candidate is taken too, but the next round may replace it: "" in the record,
        // then " " and "Dune" in the fillers, ends as "Dune".
        current = std::move(candidate);
    }
    return current;
}

QJsonObject ProviderDetailView::toObject() const
{
    QJsonObject merged = m_record.object();
    for (const IndexedJsonObject& indexed : m_fillers) {
        const QJsonObject& filler = indexed.object();
        for (auto it = filler.constBegin(); it != filler.constEnd(); ++it) {
            const QJsonValue candidate = it.value();
            if (candidate.isNull() || candidate.isUndefined()) {
                continue;
            }
            // Testing the merged object, not the record, lets a usable value from an earlier
            // filler stand against later ones.
            if (leavesGap(merged.value(it.key()))) {
                merged.insert(it.key(), candidate);
            }
        }
    }
    return merged;
}
