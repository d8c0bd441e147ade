/*
 * Turns one catalogue record into a channel and back into JSON, and gives channels equality and a
 * hash. Several fields have two possible keys or sources, tried in a fixed order. Quality and the
 * HD flag are settled together from two record fields. A wrongly typed field makes the whole
 * decoding throw, so a caller never gets a half-filled channel.
 */
#include "core/content/channel.h"

#include "core/utils/indexed_json_object.h"
#include "core/utils/json_record_reader.h"

#include <QHashFunctions>

using namespace Qt::Literals::StringLiterals;

namespace {

// An absent or null value gives no list, which stays distinct from an empty array. A single
// element that is not text rejects the whole record.
std::optional<QStringList> readUrls(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isArray()) {
        throw JsonTypeError("urls"_L1, "a list of text");
    }
    const QJsonArray array = value.toArray();
    QStringList urls;
    urls.reserve(array.size());
    for (const QJsonValue element : array) {
        if (!element.isString()) {
            throw JsonTypeError("urls"_L1, "a list of text");
        }
        urls.append(element.toString());
    }
    return urls;
}

} // namespace

Channel Channel::fromJson(const QJsonObject& json)
{
    // About twenty keys are tried, most of them absent: worth indexing the record first.
    const IndexedJsonObject record(json);
    const JsonRecordReader fields(record);
    Channel channel;
    channel.id = fields.asText({"id"_L1, "stream_id"_L1}).value_or(QString());
    channel.name = fields.textOnly({"name"_L1, "title"_L1}).value_or(QString());
    channel.logo = fields.textOnly({"logo"_L1, "stream_icon"_L1});
    // Numbers given as text are not channel numbers.
    channel.number = truncateJsonNumber(fields.value("num"_L1));
    if (!channel.number) {
        channel.number = truncateJsonNumber(fields.value("number"_L1));
    }
    // The group's title takes precedence; `category_id` is read when there is no group or it has
    // no title.
    if (const auto group = fields.objectOnly("group"_L1)) {
        channel.groupId = JsonRecordReader(*group).textOnly({"title"_L1});
    }
    if (!channel.groupId) {
        channel.groupId = fields.textOnly({"category_id"_L1});
    }
    channel.url = fields.textOnly({"url"_L1, "stream_url"_L1}).value_or(QString());

    const QJsonValue quality = fields.value("quality"_L1);
    // Compared with JSON true itself, so a 1 or the text "true" does not set the flag.
    const bool flaggedHd = fields.value("is_hd"_L1) == QJsonValue(true);
    if (quality.isNull() || quality.isUndefined()) {
        channel.quality = flaggedHd ? Quality::hd : Quality::sd;
    } else {
        // A quality that is not text, or a label that qualityForLabel does not know, ends as sd.
        const QString label = quality.isString() ? quality.toString() : QString();
        channel.quality = qualityForLabel(label).value_or(Quality::sd);
    }
    // The flag counts even against the label: `is_hd` true with an unknown label gives quality sd
    // but isHD true.
    channel.isHD = flaggedHd || channel.quality == Quality::hd || channel.quality == Quality::fullHd;

    channel.epgId = fields.textOnly({"epg_id"_L1});
    if (!channel.epgId) {
        channel.epgId = fields.asText({"tv_archive"_L1});
    }
    channel.urls = readUrls(fields.value("urls"_L1));
    return channel;
}

QJsonObject Channel::toJson() const
{
    return QJsonObject{
        {"id"_L1, id},
        {"name"_L1, name},
        {"logo"_L1, jsonOrNull(logo)},
        {"number"_L1, jsonOrNull(number)},
        {"groupId"_L1, jsonOrNull(groupId)},
        {"url"_L1, url},
        {"quality"_L1, qualityLabel(quality)},
        {"isHD"_L1, isHD},
        {"epgId"_L1, jsonOrNull(epgId)},
        {"urls"_L1, jsonOrNull(urls)},
    };
}

bool operator==(const Channel& a, const Channel& b)
{
    // epgId and urls are not compared, so two channels that differ just there count as equal.
    return a.id == b.id && a.name == b.name && a.logo == b.logo && a.number == b.number && a.groupId == b.groupId
        && a.url == b.url && a.quality == b.quality && a.isHD == b.isHD;
}

size_t qHash(const Channel& channel, size_t seed)
{
    // Takes the same fields as equality; adding one here alone would let equal channels hash
    // differently.
    return qHashMulti(seed, channel.id, channel.name, channel.logo.value_or(QString()), channel.number.value_or(-1),
        channel.groupId.value_or(QString()), channel.url, static_cast<int>(channel.quality), channel.isHD);
}
