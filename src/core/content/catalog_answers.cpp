#include "core/content/catalog_answers.h"

using namespace Qt::Literals::StringLiterals;

CategoriesBundle categoriesFromAnswer(const ApiResponse& response)
{
    const QJsonObject body = response.data.toObject();
    const QJsonValue data = body.value("data"_L1);
    if (response.statusCode != 200 || !response.data.isObject() || !data.isArray()) {
        return {};
    }
    CategoriesBundle bundle;
    bundle.categories = decodeStrictly<Category>(data.toArray(), u"The category list"_s);
    const QJsonValue totals = body.value("kind_item_totals"_L1);
    if (totals.isObject()) {
        bundle.kindItemTotals = CategoryKindTotals::fromJson(totals.toObject());
    }
    return bundle;
}
