#pragma once

#include "core/api/api_response.h"
#include "core/content/categories_bundle.h"
#include "core/content/malformed_answer_error.h"

#include <QJsonArray>
#include <QList>
#include <optional>

// How the catalogue's list answers are read, apart from the requests that fetch them.

// Every element must be an object: one that is not fails the whole list with a
// MalformedAnswerError naming `what`.
template <typename Record> QList<Record> decodeStrictly(const QJsonArray& array, const QString& what)
{
    QList<Record> records;
    records.reserve(array.size());
    for (const QJsonValue element : array) {
        if (!element.isObject()) {
            throw MalformedAnswerError(what + QStringLiteral(" holds an element that is not an object"));
        }
        records.append(Record::fromJson(element.toObject()));
    }
    return records;
}

// The `data` array of a 200 answer whose body is an object; none for any other answer.
std::optional<QJsonArray> listAnswerData(const ApiResponse& response);

// The records of one page of channels, movies or series (see listAnswerData).
template <typename Record> std::optional<QList<Record>> cataloguePageRecords(const ApiResponse& response)
{
    const std::optional<QJsonArray> data = listAnswerData(response);
    if (!data) {
        return std::nullopt;
    }
    return decodeStrictly<Record>(*data, QStringLiteral("The page"));
}

// The category listing of a 200 answer: its `data` array and, when present, the
// `kind_item_totals` object; any other answer is the empty bundle.
CategoriesBundle categoriesFromAnswer(const ApiResponse& response);
