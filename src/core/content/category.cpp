/*
 * Reads a category from a catalogue record, writes it back as JSON and compares or hashes it by
 * the same three fields.
 */
#include "core/content/category.h"

#include "core/utils/json_record_reader.h"

#include <QHashFunctions>

using namespace Qt::Literals::StringLiterals;

Category Category::fromJson(const QJsonObject& json)
{
    const JsonRecordReader fields(json);
    Category category;
    category.id = fields.asText({"category_id"_L1, "id"_L1}).value_or(QString());
    category.name = fields.textOnly({"category_name"_L1, "title"_L1}).value_or(QString());
    category.parentId = fields.asText({"parent_id"_L1});
    // Every count must be a number when present, also the ones that are not kept.
    const auto itemCount = fields.numberOnly("item_count"_L1);
    const auto itemCountAlternative = fields.numberOnly("itemCount"_L1);
    // `item_count` wins: with 5 there and 7 under `itemCount`, the result is 5. Both were read
    // first, so a non-number under either one throws.
    category.itemCount = itemCount ? itemCount : itemCountAlternative;
    for (const auto key : {"movie_count"_L1, "series_count"_L1, "channel_count"_L1}) {
        fields.numberOnly(key);
    }
    return category;
}

QJsonObject Category::toJson() const
{
    return QJsonObject{
        {"id"_L1, id},
        {"name"_L1, name},
        {"parentId"_L1, jsonOrNull(parentId)},
    };
}

bool operator==(const Category& a, const Category& b)
{
    // parentId takes no part, so the hash below must leave it out too.
    return a.id == b.id && a.name == b.name && a.itemCount == b.itemCount;
}

size_t qHash(const Category& category, size_t seed)
{
    // An absent count hashes like -1, a harmless collision because equality still tells them
    // apart.
    return qHashMulti(seed, category.id, category.name, category.itemCount.value_or(-1));
}
