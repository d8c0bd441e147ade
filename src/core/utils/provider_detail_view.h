#pragma once

#include "core/utils/indexed_json_object.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QVarLengthArray>
#include <span>

// A record read as if the objects nested under `fillerKeys` had filled its gaps:
// a field that is absent, null or blank text takes the first non-null value of
// the same key from the fillers, in order, where that value is usable itself (a
// blank filler value gives way to a later filler). Nothing is copied until
// toObject() is asked for, so decoding a long catalogue page stays cheap.
class ProviderDetailView {
public:
    ProviderDetailView(const QJsonObject& record, std::span<const QLatin1StringView> fillerKeys);

    // The merged value of one field; undefined when no object holds the key.
    QJsonValue value(QLatin1StringView key) const;

    // The merged record as one object (the record's own entries plus every filled gap).
    QJsonObject toObject() const;

    // Whether a value leaves a gap that a filler value may fill.
    static bool leavesGap(const QJsonValue& value);

private:
    IndexedJsonObject m_record;
    QVarLengthArray<IndexedJsonObject, 4> m_fillers;
};
