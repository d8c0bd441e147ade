// Feeds arbitrary bytes through JSON parsing into every lenient reader and every
// decoder of catalogue, TMDB and release records. A decoder may refuse a record with JsonTypeError; anything
// else that escapes, every crash and every sanitizer report is a finding. A few
// properties that must hold for any input are checked as well.

#include "core/content/categories_bundle.h"
#include "core/content/channel.h"
#include "core/content/movie.h"
#include "core/content/series.h"
#include "core/services/app_update_info.h"
#include "core/services/tmdb_artwork.h"
#include "core/services/tmdb_tv_episode.h"
#include "core/utils/address_redaction.h"
#include "core/utils/content_metadata.h"
#include "core/utils/json_parsing.h"
#include "core/utils/json_type_error.h"
#include "core/utils/playlist_metadata_fallback.h"
#include "core/utils/poster_display_url.h"
#include "core/utils/provider_detail_view.h"
#include "core/utils/stream_proxy_url.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

namespace {

// Aborting makes a broken property look like a crash to the fuzzer, which then keeps the input.
// Unlike assert, it also works when NDEBUG is defined.
void require(bool property, const char* what)
{
    if (!property) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

// The two texts the resume line takes from the message table.
struct ResumeTexts {
    QString resume() const { return QStringLiteral("Resume"); }
    QString resumeBulletDetail(const QString& detail) const { return QStringLiteral("Resume \u00b7 ") + detail; }
};

// A decoder may refuse a record with JsonTypeError; a record it gives equals itself.
template <typename Record> std::optional<Record> decode(const QJsonObject& object)
{
    // Only JsonTypeError is caught, so any other exception leaves the fuzz target and counts as a
    // finding.
    try {
        Record record = Record::fromJson(object);
        // Not as trivial as it looks: an equality that compares a double fails here if a reader
        // let a NaN through.
        require(record == record, "a decoded record equals itself");
        return record;
    } catch (const JsonTypeError&) {
        return std::nullopt;
    }
}

// The catalogue records also hash alike when equal.
template <typename Record> std::optional<Record> decodeHashed(const QJsonObject& object)
{
    auto record = decode<Record>(object);
    if (record) {
        // The second hash is taken from a copy with the same seed, so a hash that depended on
        // where the object lies in memory would fail.
        require(qHash(*record, 1) == qHash(Record(*record), 1), "equal records hash alike");
    }
    return record;
}

void readText(const QString& text)
{
    PlaylistMetadataFallback::isPlaceholder(text);
    PlaylistMetadataFallback::string(text, text);
    posterDisplayUrl(text);
    // The options come from the text's length, so an input takes the same branches on every run.
    // Length 7 sets none, 6 sets preferHls and forceMp4, 30 sets all three, and so does an empty
    // text.
    const QString proxied = webStreamUrl(text, text, QStringLiteral("https://api.example/api/v1/"),
        {.preferHls = text.size() % 2 == 0, .forceMp4 = text.size() % 3 == 0, .autoHls = text.size() % 5 == 0});
    redactAddressCredentials(proxied);
}

void readValue(const QJsonValue& value)
{
    if (const auto text = jsonTextForm(value)) {
        // Readers take an empty result as "no value", so null and undefined must never yield a
        // text.
        require(!value.isNull() && !value.isUndefined(), "only values have a text form");
        if (value.isString()) {
            readText(*text);
        }
    }
    // The parsed number goes straight into the formatter, so extreme values the parser lets
    // through are formatted too.
    formatRuntimeCompact(parseJsonInt(value));
    parseJsonDouble(value);
    parseJsonYear(value);
    parseJsonRating(value);
    parseBackdropField(value);
    const auto list = parseStringListField(value);
    PlaylistMetadataFallback::cast(list, list);
}

// Nothing says which record an object is meant to be, so each decoder gets it in turn; a refusal
// by one doesn't keep it from the next.
void decodeEverything(const QJsonObject& object)
{
    decodeHashed<Channel>(object);
    decodeHashed<Movie>(object);
    decodeHashed<Series>(object);
    decodeHashed<Season>(object);
    decodeHashed<Category>(object);
    decodeHashed<CategoryKindTotals>(object);
    // The episode helpers need a decoded record, so they run only when the object was accepted.
    if (const auto episode = decodeHashed<Episode>(object)) {
        const int score = episode->metadataRichnessScore();
        require(score >= 0 && score <= 20, "richness score within 0..20");
        Episode::preferRicher(episode, episode);
        episode->displayTitleForContinue(QStringLiteral("fallback"));
        episode->continueWatchingPosterImage(episode->name);
        episode->continueResumeSubtitleFor(episode->name, ResumeTexts());
    }
    if (const auto artwork = decode<TmdbArtwork>(object)) {
        artwork->hasEnrichment();
        if (const auto trailer = artwork->trailerUrl()) {
            require(trailer->startsWith(QStringLiteral("https://www.youtube.com/watch?v=")), "trailer address");
        }
    }
    if (const auto episode = decode<TmdbTvEpisode>(object)) {
        episode->hasEnrichment();
    }
    // This reader takes a second argument that decode does not pass, so it catches the refusal
    // itself.
    try {
        AppUpdateInfo::fromJson(object, QStringLiteral("1.0.0"));
    } catch (const JsonTypeError&) { }
    parseDurationSecondsFromMap(object);
    parseContentRating(object);

    // The lazy merged view the decoders read through agrees with the merged copy.
    const QJsonObject merged = mergeProviderDetailJson(object);
    const ProviderDetailView view(object, providerDetailKeys);
    // The check goes one way: each key of the merged copy must give the same value in the view.
    // Keys found only in the view are not compared.
    for (auto it = merged.constBegin(); it != merged.constEnd(); ++it) {
        const QByteArray key = it.key().toLatin1();
        // The view is asked by Latin-1 key. A key with other characters, such as Cyrillic, doesn't
        // survive the conversion and would ask for a different key, so it is skipped.
        if (QString::fromLatin1(key) == it.key()) {
            require(view.value(QLatin1StringView(key)) == it.value(), "merged view equals merged copy");
        }
    }
}

void visit(const QJsonValue& value, int depth)
{
    readValue(value);
    // Bounds the recursion. The top value has depth 0, so a value at depth 65 is still read as a
    // plain value, but it is neither decoded nor entered.
    if (depth > 64) {
        return;
    }
    if (value.isObject()) {
        // Kept in a local so that both iterators below belong to the same object.
        const QJsonObject object = value.toObject();
        decodeEverything(object);
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            visit(it.value(), depth + 1);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue element : array) {
            visit(element, depth + 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes are wrapped without a copy, which holds because the document is used only within
    // this call. Input that doesn't parse gives a null document, and neither branch runs.
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        visit(document.object(), 0);
    } else if (document.isArray()) {
        visit(document.array(), 0);
    }
    return 0;
}
