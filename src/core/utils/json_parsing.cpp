/*
 * Turns JSON values of uncertain shape into texts, numbers and lists, and answers std::nullopt
 * where a value cannot be read. The public readers first look at the JSON kind. Numbers are
 * checked for range before they become qint64, while text is trimmed and handed to strict private
 * parsers that must match it to its end. The year and rating readers treat text themselves and
 * leave other kinds to parseJsonInt and parseJsonDouble. No state is kept between calls, so their
 * order does not matter.
 */
#include "core/utils/json_parsing.h"

#include "core/utils/provider_detail_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace {

// qint64's range as doubles: [-2^63, 2^63).
constexpr double int64Lower = -9223372036854775808.0;
// The upper bound is exclusive because 2^63-1 has no exact double: it rounds to 2^63, which a
// qint64 cannot hold.
constexpr double int64UpperExclusive = 9223372036854775808.0;

// Must hold before a double is cast to qint64, since an out-of-range cast is undefined behaviour.
// NaN fails both comparisons and so gives false.
bool fitsInt64(double value)
{
    return value >= int64Lower && value < int64UpperExclusive;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A whole decimal number with an optional sign; nothing else.
std::optional<qint64> parseDecimalInteger(QStringView text)
{
    bool ok = false;
    // Overflow clears ok just as malformed text does, so "9223372036854775808" gives no value
    // instead of a wrapped one.
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A whole decimal number between white space.
std::optional<qint64> parseIntegerText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : parseDecimalInteger(trimmed);
}

// A decimal floating-point number: optional sign, digits with an optional
// fraction (at least one digit in all), optional exponent. Words such as
// "inf" or "nan", hexadecimal forms and results too large for a double give none.
std::optional<double> parseDecimalDouble(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    // Digits on both sides of the point share one count, so "5." and ".5" pass while "." and "+"
    // do not.
    qsizetype mantissaDigits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            ++i;
        }
        qsizetype exponentDigits = 0;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    // Anything left over refuses the whole text: "7.5abc" stops at index 3 of 6.
    if (i != n) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<QString> jsonTextForm(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Only whole numbers inside qint64's range take the integer path. 12.0 gives "12", while
        // 1e21 is whole but too large and falls through to the shortest form, "1e+21".
        if (std::isfinite(number) && std::trunc(number) == number && fitsInt64(number)) {
            // toInteger keeps integers beyond 2^53 exact when the JSON wrote them as integers.
            return QString::number(value.toInteger());
        }
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // QJsonValue does not serialise itself here; a QJsonDocument around the array or object does
    // it.
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return std::nullopt;
}

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

std::optional<qint64> truncateJsonNumber(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    // Truncation comes before the range check, and its result is also the fallback passed to
    // toInteger below: 7.9 is not integral, so the answer is the fallback 7, and -7.9 gives -7.
    const double truncated = std::trunc(value.toDouble());
    if (!std::isfinite(truncated) || !fitsInt64(truncated)) {
        return std::nullopt;
    }
    // toInteger keeps integers beyond 2^53 exact; for fractions it answers the fallback.
    return value.toInteger(static_cast<qint64>(truncated));
}

// Numbers are rounded but text must already be whole: the number 2.5 gives 3 and -2.5 gives -3,
// while the text "2.5" gives no value.
std::optional<qint64> parseJsonInt(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number)) {
            return std::nullopt;
        }
        if (std::trunc(number) == number) {
            // Whole numbers are read with toInteger, not cast from the double, which would lose
            // the low digits of integers beyond 2^53.
            return fitsInt64(number) ? std::optional<qint64>(value.toInteger()) : std::nullopt;
        }
        const double rounded = std::round(number); // halves away from zero
        return fitsInt64(rounded) ? std::optional<qint64>(static_cast<qint64>(rounded)) : std::nullopt;
    }
    if (value.isString()) {
        // The temporary string lives until the end of this full expression, long enough for the
        // view taken of it.
        return parseIntegerText(value.toString());
    }
    return std::nullopt;
}

std::optional<double> parseJsonDouble(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    if (value.isString()) {
        // The string needs a name because the trimmed view below points into it.
        const QString text = value.toString();
        const QStringView trimmed = QStringView(text).trimmed();
        return trimmed.isEmpty() ? std::nullopt : parseDecimalDouble(trimmed);
    }
    return std::nullopt;
}

// Only a year cut from longer text is held to 1900 to 2100; a JSON number or wholly numeric text
// passes unchecked. "1999-03-31" is not a whole number, so its first four characters give 1999,
// whereas "0999-01-01" gives no value.
std::optional<qint64> parseJsonYear(const QJsonValue& value)
{
    if (!value.isString()) {
        return parseJsonInt(value);
    }
    // One copy of the text serves both readings: a whole number, else a date's leading year.
    const QString text = value.toString();
    if (const auto whole = parseIntegerText(text)) {
        return whole;
    }
    const QStringView trimmed = QStringView(text).trimmed();
    // first(4) requires at least four characters.
    if (trimmed.size() < 4) {
        return std::nullopt;
    }
    const auto year = parseDecimalInteger(trimmed.first(4));
    if (year && *year >= 1900 && *year <= 2100) {
        return year;
    }
    return std::nullopt;
}

std::optional<double> parseJsonRating(const QJsonValue& value)
{
    if (!value.isString()) {
        return parseJsonDouble(value);
    }
    const QString text = value.toString();
    QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    for (const auto placeholder : {u"n/a", u"na", u"-", u"null"}) {
        if (trimmed.compare(QStringView(placeholder), Qt::CaseInsensitive) == 0) {
            return std::nullopt;
        }
    }
    // "7.5/10" keeps the 7.5; a leading slash is not a fraction.
    if (const qsizetype slash = trimmed.indexOf(u'/'); slash > 0) {
        // The second trim handles "8 / 10": the part before the slash is "8 ", which becomes "8".
        // The number after the slash is dropped without scaling, so "4/5" gives 4.
        trimmed = trimmed.first(slash).trimmed();
    }
    return parseDecimalDouble(trimmed);
}

// Takes the text itself or the first non-empty string of an array, passing over elements of other
// kinds. Only zero-length text is skipped; white space is returned as it stands.
std::optional<QString> parseBackdropField(const QJsonValue& value)
{
    if (value.isString()) {
        QString text = value.toString();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue element : array) {
            if (element.isString()) {
                QString text = element.toString();
                if (!text.isEmpty()) {
                    return text;
                }
            }
        }
    }
    return std::nullopt;
}

// An array always gives a list, even an empty one, while blank text gives no value. Text of
// separators alone, such as ",", gives an empty list.
std::optional<QStringList> parseStringListField(const QJsonValue& value)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        QStringList result;
        result.reserve(array.size());
        for (const QJsonValue element : array) {
            // Elements of other kinds are kept in their text form, so 12 becomes "12"; null
            // elements have none and are skipped.
            if (const auto text = jsonTextForm(element)) {
                QString trimmed = text->trimmed();
                if (!trimmed.isEmpty()) {
                    result.append(std::move(trimmed));
                }
            }
        }
        return result;
    }
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            return std::nullopt;
        }
        // Each part is trimmed, so splitting at the comma alone also drops the blanks after it.
        QStringList result;
        // The number of commas plus one is the most parts there can be; blank parts only make the
        // list shorter.
        result.reserve(text.count(u',') + 1);
        qsizetype start = 0;
        // Equality is allowed because a trailing comma leaves start at the end. "a, b," has size
        // 5: the starts are 0, 2 and 5, the last part is empty and dropped, and start 6 ends the
        // loop.
        while (start <= text.size()) {
            qsizetype comma = text.indexOf(u',', start);
            if (comma < 0) {
                comma = text.size();
            }
            const QStringView part = QStringView(text).sliced(start, comma - start).trimmed();
            if (!part.isEmpty()) {
                result.append(part.toString());
            }
            start = comma + 1;
        }
        return result;
    }
    return std::nullopt;
}

// Builds the whole merged object at once; ProviderDetailView::value gives the same answer for a
// single field without that copy.
QJsonObject mergeProviderDetailJson(const QJsonObject& object)
{
    return ProviderDetailView(object, providerDetailKeys).toObject();
}
