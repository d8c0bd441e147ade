#pragma once

#include "core/utils/json_parsing.h"
#include "core/utils/json_type_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <initializer_list>
#include <optional>
#include <type_traits>

// Reads the fields of one record that the cloud may send under several keys.
// `Fields` is anything with `QJsonValue value(QLatin1StringView) const`: a
// QJsonObject, or a ProviderDetailView with the nested provider objects merged in.
//
// Two kinds of key lists: "first present" lists take the first key whose value
// is not null, whatever it holds; "first readable" lists try each key's value
// with a lenient reader and take the first that reads.
template <typename Fields> class JsonRecordReader {
public:
    using Keys = std::initializer_list<QLatin1StringView>;

    explicit JsonRecordReader(const Fields& fields)
        : m_fields(fields)
    { }

    QJsonValue value(QLatin1StringView key) const { return m_fields.value(key); }

    // The value of the first key that holds something other than null.
    QJsonValue firstPresent(Keys keys) const
    {
        for (const auto key : keys) {
            QJsonValue value = m_fields.value(key);
            if (!value.isNull() && !value.isUndefined()) {
                return value;
            }
        }
        return QJsonValue(QJsonValue::Undefined);
    }

    // The text form of the first present value (a number 12 gives "12").
    std::optional<QString> asText(Keys keys) const { return jsonTextForm(firstPresent(keys)); }

    // The first present value, which must be a JSON string.
    std::optional<QString> textOnly(Keys keys) const
    {
        for (const auto key : keys) {
            const QJsonValue value = m_fields.value(key);
            if (value.isString()) {
                return value.toString();
            }
            if (!value.isNull() && !value.isUndefined()) {
                throw JsonTypeError(key, "text");
            }
        }
        return std::nullopt;
    }

    // The first value that is a JSON string and not blank, trimmed.
    std::optional<QString> firstNonBlankString(Keys keys) const
    {
        for (const auto key : keys) {
            const QJsonValue value = m_fields.value(key);
            if (value.isString()) {
                QString text = value.toString().trimmed();
                if (!text.isEmpty()) {
                    return text;
                }
            }
        }
        return std::nullopt;
    }

    // The first value that `read` turns into something.
    template <typename Read> auto firstReadable(Keys keys, Read read) const -> std::invoke_result_t<Read, QJsonValue>
    {
        for (const auto key : keys) {
            if (auto result = read(m_fields.value(key))) {
                return result;
            }
        }
        return std::nullopt;
    }

    // The value under `key`, which must be a JSON object when present (not null).
    std::optional<QJsonObject> objectOnly(QLatin1StringView key) const
    {
        const QJsonValue value = m_fields.value(key);
        if (value.isObject()) {
            return value.toObject();
        }
        if (!value.isNull() && !value.isUndefined()) {
            throw JsonTypeError(key, "an object");
        }
        return std::nullopt;
    }

    // A JSON number truncated toward zero; a present value of any other kind fails the record.
    std::optional<qint64> numberOnly(QLatin1StringView key) const
    {
        const QJsonValue value = m_fields.value(key);
        if (value.isDouble()) {
            return truncateJsonNumber(value);
        }
        if (!value.isNull() && !value.isUndefined()) {
            throw JsonTypeError(key, "a number");
        }
        return std::nullopt;
    }

private:
    const Fields& m_fields;
};
