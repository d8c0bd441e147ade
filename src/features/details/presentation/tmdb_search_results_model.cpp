/*
 * Turns TMDB search answers into rows that QML can show. listFrom reads the JSON objects into
 * plain records and drops those without a usable id. The model then serves its stored rows to QML
 * by role, under the names that roleNames gives. Optional fields stay optional in the record and
 * become empty text only in data().
 */
#include "features/details/presentation/tmdb_search_results_model.h"

#include "core/utils/json_parsing.h"
#include "core/utils/json_type_error.h"

using namespace Qt::StringLiterals;

namespace {

// A number field: absent (or null) gives none, any other kind is a malformed answer.
std::optional<qint64> numberField(const QJsonObject& row, QLatin1StringView key)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    // Text is not converted: a year sent as "1999" throws, and since listFrom doesn't catch it,
    // the whole list fails.
    if (!value.isDouble()) {
        throw JsonTypeError(key, "a number");
    }
    return truncateJsonNumber(value);
}

} // namespace

QList<TmdbSearchResult> TmdbSearchResult::listFrom(const QList<QJsonObject>& rows, const QString& unknownTitle)
{
    QList<TmdbSearchResult> results;
    for (const QJsonObject& row : rows) {
        TmdbSearchResult result;
        // A missing id becomes 0, which the check below drops. The year is read first, so a
        // malformed year throws even in a row that would be dropped.
        result.tmdbId = numberField(row, "tmdbId"_L1).value_or(0);
        result.title = jsonTextForm(row.value("title"_L1)).value_or(unknownTitle);
        result.year = numberField(row, "year"_L1);
        result.overview = jsonTextForm(row.value("overview"_L1));
        result.posterUrl = jsonTextForm(row.value("posterUrl"_L1));
        if (result.tmdbId > 0) {
            results.append(result);
        }
    }
    return results;
}

QVariant TmdbSearchResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size()) {
        return {};
    }
    const TmdbSearchResult& row = rows().at(index.row());
    switch (role) {
    case TmdbIdRole:
        return row.tmdbId;
    case TitleRole:
        return row.title;
    case YearTextRole:
        return row.year ? QString::number(*row.year) : QString();
    case OverviewRole:
        return row.overview.value_or(QString());
    case PosterUrlRole:
        return row.posterUrl.value_or(QString());
    default:
        return {};
    }
}

QHash<int, QByteArray> TmdbSearchResultsModel::roleNames() const
{
    return {
        {TmdbIdRole, "tmdbId"},
        {TitleRole, "title"},
        {YearTextRole, "yearText"},
        {OverviewRole, "overview"},
        {PosterUrlRole, "posterUrl"},
    };
}
