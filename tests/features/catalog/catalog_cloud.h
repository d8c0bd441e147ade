#pragma once

// Catalogue answers for the catalogue pages under test: numbered records and the
// category listing, in the shapes the cloud sends.

#include "core/content/content_fixture.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavrin::test {

// Records "<prefix><first>" … "<prefix><first + count - 1>", named "Title <n>".
inline QJsonArray numberedTitles(const QString& prefix, int first, int count)
{
    QJsonArray rows;
    for (int i = first; i < first + count; ++i) {
        rows.append(record(prefix + QString::number(i), QStringLiteral("Title %1").arg(i)));
    }
    return rows;
}

inline QJsonObject categoryJson(const QString& id, const QString& name = {}, std::optional<int> count = {})
{
    QJsonObject category{{QStringLiteral("category_id"), id}};
    if (!name.isEmpty()) {
        category.insert(QStringLiteral("category_name"), name);
    }
    if (count) {
        category.insert(QStringLiteral("item_count"), *count);
    }
    return category;
}

inline FakeResponse categoriesAnswer(const QJsonArray& categories, const QJsonObject& totals = {})
{
    QJsonObject body{{QStringLiteral("data"), categories}};
    if (!totals.isEmpty()) {
        body.insert(QStringLiteral("kind_item_totals"), totals);
    }
    return FakeResponse::json(body);
}

} // namespace tavrin::test
