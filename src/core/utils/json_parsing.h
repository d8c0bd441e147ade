#pragma once

// Lenient readers for the catalogue data the cloud relays from IPTV providers,
// where one fact arrives in many shapes (numbers as text, years as dates, ratings
// as "7.5/10", placeholders such as "n/a"). Every reader accepts any JSON value,
// never throws, and answers "no value" for a shape it does not understand.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <type_traits>

// The one text form of a JSON value, used wherever a field is read "as text":
// a string as it is, an integral number in decimal (12, -3), any other number in
// its shortest round-trip form (7.5, 1e+21), booleans as true/false, arrays and
// objects as compact JSON. Null and undefined have no text form.
std::optional<QString> jsonTextForm(const QJsonValue& value);

// Whether a string is empty after trimming white space at both ends.
bool isBlank(QStringView text);
// Present and not blank.
inline bool hasNonBlankText(const std::optional<QString>& text)
{
    return text && !isBlank(*text);
}

// A JSON number's integer part (truncated toward zero); no value for other kinds
// and for numbers beyond 64 bits.
std::optional<qint64> truncateJsonNumber(const QJsonValue& value);

std::optional<qint64> parseJsonInt(const QJsonValue& value);
std::optional<double> parseJsonDouble(const QJsonValue& value);
std::optional<qint64> parseJsonYear(const QJsonValue& value);
std::optional<double> parseJsonRating(const QJsonValue& value);
std::optional<QString> parseBackdropField(const QJsonValue& value);
std::optional<QStringList> parseStringListField(const QJsonValue& value);

// The keys whose nested objects fill the gaps of a title's own fields, in order of precedence.
inline constexpr std::array<QLatin1StringView, 4> providerDetailKeys{
    QLatin1StringView("info"),
    QLatin1StringView("movie_data"),
    QLatin1StringView("movieData"),
    QLatin1StringView("tmdbEnrichment"),
};

// A copy of `object` whose absent, null or blank-text top-level fields are filled
// from the objects nested under providerDetailKeys; a usable top-level value wins.
QJsonObject mergeProviderDetailJson(const QJsonObject& object);

// Whole seconds from the first duration key that reads as a positive integer, else
// from the minute keys (1 to 719 minutes). Works on any record with
// `QJsonValue value(QLatin1StringView) const` (a QJsonObject or a merged view).
template <typename Fields> std::optional<qint64> parseDurationSecondsFromMap(const Fields& fields);

// The first non-blank text of the content-rating keys, trimmed.
template <typename Fields> std::optional<QString> parseContentRating(const Fields& fields);

// ---------------------------------------------------------------------------

template <typename Fields> std::optional<qint64> parseDurationSecondsFromMap(const Fields& fields)
{
    static constexpr std::array<QLatin1StringView, 8> secondKeys{
        QLatin1StringView("duration"),
        QLatin1StringView("duration_secs"),
        QLatin1StringView("duration_sec"),
        QLatin1StringView("duration_seconds"),
        QLatin1StringView("length"),
        QLatin1StringView("runtime"),
        QLatin1StringView("video_duration"),
        QLatin1StringView("time"),
    };
    static constexpr std::array<QLatin1StringView, 2> minuteKeys{
        QLatin1StringView("duration_minutes"),
        QLatin1StringView("runtime_minutes"),
    };
    for (const auto key : secondKeys) {
        if (const auto seconds = parseJsonInt(fields.value(key))) {
            if (*seconds > 0) {
                return seconds;
            }
            break; // a readable zero or negative ends the search among the second keys
        }
    }
    for (const auto key : minuteKeys) {
        if (const auto minutes = parseJsonInt(fields.value(key))) {
            if (*minutes >= 1 && *minutes <= 719) {
                return *minutes * 60;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

template <typename Fields> std::optional<QString> parseContentRating(const Fields& fields)
{
    static constexpr std::array<QLatin1StringView, 3> keys{
        QLatin1StringView("content_rating"),
        QLatin1StringView("age_rating"),
        QLatin1StringView("mpaa_rating"),
    };
    for (const auto key : keys) {
        const QJsonValue value = fields.value(key);
        if (value.isString()) {
            const QString text = value.toString().trimmed();
            if (!text.isEmpty()) {
                return text;
            }
        }
    }
    return std::nullopt;
}

// An optional field in a record's JSON form: the value, or null when absent.
template <typename T> QJsonValue jsonOrNull(const std::optional<T>& value)
{
    if (!value) {
        return QJsonValue(QJsonValue::Null);
    }
    if constexpr (std::is_same_v<T, QStringList>) {
        return QJsonArray::fromStringList(*value);
    } else {
        return QJsonValue(*value);
    }
}
