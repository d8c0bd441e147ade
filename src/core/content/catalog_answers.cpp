/*
 * Decodes the category listing with two levels of strictness: a bad array element throws through
 * decodeStrictly, while missing or mistyped totals leave the bundle's default.
 */
#include "core/content/catalog_answers.h"

#include "core/api/cloud_answer.h"

using namespace Qt::Literals::StringLiterals;

std::optional<QJsonArray> listAnswerData(const ApiResponse& response)
{
    return CloudAnswer::dataArray(response);
}

CategoriesBundle categoriesFromAnswer(const ApiResponse& response)
{
    const std::optional<QJsonArray> data = listAnswerData(response);
    if (!data) {
        return {};
    }
    CategoriesBundle bundle;
    bundle.categories = decodeStrictly<Category>(*data, u"The category list"_s);
    // The totals sit beside `data`, so they are read from the whole body.
    const QJsonValue totals = response.data.toObject().value("kind_item_totals"_L1);
    if (totals.isObject()) {
        bundle.kindItemTotals = CategoryKindTotals::fromJson(totals.toObject());
    }
    return bundle;
}
