// Feeds arbitrary bytes into every other reader of cloud answers: sign-in, profile and
// playlist replies, the PIN check, the user settings, favorite, history and progress rows, the error envelope, the
// catalogue's page and category envelopes, the retry-after header, and stream
// addresses. A reader may refuse an answer with its own format error; anything else
// that escapes, every crash and every sanitizer report is a finding. A few properties
// that must hold for any input are checked as well.

#include "core/api/api_error.h"
#include "core/api/cloud_answer.h"
#include "core/api/retry_after.h"
#include "core/api/tavrin_api_errors.h"
#include "core/content/catalog_answers.h"
#include "core/content/channel.h"
#include "core/content/cloud_favorite.h"
#include "core/content/cloud_history_entry.h"
#include "core/content/cloud_list_rows.h"
#include "core/content/cloud_watch_progress.h"
#include "core/content/movie.h"
#include "core/content/series.h"
#include "core/services/user_settings_answer.h"
#include "core/utils/json_type_error.h"
#include "features/auth/data/sign_in_reply.h"
#include "features/player/domain/stream_address.h"
#include "features/playlists/data/playlist.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"
#include "features/playlists/data/playlist_catalog_refresh_result.h"
#include "features/playlists/data/playlist_connection_test_result.h"
#include "features/playlists/data/playlist_reply_format_error.h"
#include "features/profiles/data/pin_verification_result.h"
#include "features/profiles/data/profile.h"
#include "features/profiles/data/profile_format_error.h"

#include <QJsonDocument>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

namespace {

// The text names the broken property on stderr before the abort, since the stack alone would not
// tell two checks in one function apart.
void require(bool property, const char* what)
{
    if (!property) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

// Error is named by the caller and Read is deduced. Wrapping each reader separately lets the next
// one run after a refusal, while an exception of another type still escapes.
template <typename Error, typename Read> void refusableBy(Read read)
{
    try {
        read();
    } catch (const Error&) { }
}

void readReplies(const QJsonValue& value)
{
    refusableBy<SignInReplyError>([&] {
        const SignInReply reply = SignInReply::fromJson(value);
        // The check is for null, not empty: a reply with an empty token passes, one whose token
        // was never set doesn't. A failure aborts rather than throws, so the surrounding catch
        // can't hide it.
        require(!reply.accessToken.isNull() && !reply.userId.isNull(), "a complete sign-in reply");
    });
    refusableBy<ProfileFormatError>([&] { Profile::fromJson(value); });
    // Called without refusableBy, so this reader has to give a result for whatever value it gets;
    // an exception here is a finding.
    const PinVerificationResult pin = PinVerificationResult::fromAnswer(value);
    // Exactly one of the two holds: success without a message, or failure with one.
    require(pin.success != pin.message.has_value(), "a PIN check passes or says why not");
    catalogAutoRefreshMinutesIn(value);
    refusableBy<PlaylistReplyFormatError>([&] { Playlist::fromJson(value); });
    refusableBy<PlaylistReplyFormatError>([&] { PlaylistCatalogProbeResult::fromJson(value); });
    refusableBy<PlaylistReplyFormatError>([&] { PlaylistCatalogRefreshResult::fromJson(value); });
    refusableBy<PlaylistReplyFormatError>([&] { PlaylistConnectionTestResult::fromJson(value); });
}

// The same body as every status the envelopes tell apart.
void readEnvelopes(const QJsonValue& value, const QByteArray& bytes)
{
    // 200 is the one status whose body may be read as data; the checks below require empty results
    // for the other five.
    for (const int status : {200, 401, 403, 404, 429, 500}) {
        ApiResponse response;
        response.statusCode = status;
        response.data = value;
        response.body = bytes;
        // The start of the raw input doubles as the header, so header parsing sees arbitrary bytes
        // as well.
        response.headers = {{"retry-after", bytes.left(64)}};
        // Built for 200 too, so the error's readers also meet a body that was meant as a success.
        const ApiError error = ApiError::badResponse(response, QStringLiteral("failed"),
            {"GET", QStringLiteral("/movies"), QUrl(QStringLiteral("https://api.example/api/v1/movies"))});
        error.errorCode();
        error.data();
        error.toString();
        const CloudAnswer::ErrorBody refusal(error);
        refusal.message();
        refusal.messageInTextForm();
        refusal.errorCode();
        // An implication: a blocked answer must be a 403, but a 403 need not be a block.
        require(!isKidsContentBlocked(error) || status == 403, "only a 403 blocks kids content");

        // Two error types are allowed here and refusableBy takes one, so the inner try handles the
        // other. A refusal ends the block, and the property is checked only when all three reads
        // return.
        refusableBy<JsonTypeError>([&] {
            try {
                const auto channels = cataloguePageRecords<Channel>(response);
                const auto movies = cataloguePageRecords<Movie>(response);
                const auto series = cataloguePageRecords<Series>(response);
                require(status == 200 || (!channels && !movies && !series), "only a 200 answer is a page");
            } catch (const MalformedAnswerError&) { }
        });
        refusableBy<JsonTypeError>([&] {
            const auto favorites = decodeCloudList<CloudFavorite>(response);
            const auto history = decodeCloudList<CloudHistoryEntry>(response);
            const auto progress = decodeCloudList<CloudWatchProgress>(response);
            // Other statuses must give empty lists; a refusal with JsonTypeError is accepted as
            // well.
            require(status == 200 || (favorites.isEmpty() && history.isEmpty() && progress.isEmpty()),
                "only a 200 answer lists rows");
        });
        refusableBy<JsonTypeError>([&] {
            try {
                const CategoriesBundle bundle = categoriesFromAnswer(response);
                // For other statuses the bundle must equal a default-built one, so no part of an
                // error body may leak into it.
                require(status == 200 || bundle == CategoriesBundle(), "only a 200 answer lists categories");
            } catch (const MalformedAnswerError&) { }
        });
    }
}

// Runs on the whole raw input and again on each string found in the document.
void readHeaderAndAddress(const QByteArray& bytes)
{
    if (const auto delay = parseRetryAfter(bytes)) {
        // Holds for any header that parses, so a server asking for an hour still can't make the
        // caller wait more than 10 s.
        require(delay->count() >= 1 && delay->count() <= 10, "retry-after held to 1..10 s");
    }
    // Invalid UTF-8 turns into replacement characters here, so the readers below get arbitrary
    // text but not broken encoding.
    const QString text = QString::fromUtf8(bytes);
    const QString masked = StreamAddress::redacted(text);
    // A text may pass through masking more than once, so the mask itself must not be taken for
    // something to mask.
    require(StreamAddress::redacted(masked) == masked, "masking twice changes nothing");
    const QUrl url(text);
    if (StreamAddress::isPlayable(url)) {
        require(!url.host().isEmpty(), "a playable address has a host");
    }
}

void visit(const QJsonValue& value, const QByteArray& bytes, int depth)
{
    readReplies(value);
    // The envelopes pair the parsed value with the raw body, and the two match only at the top. It
    // also keeps the six-status loop from running for each nested value.
    if (depth == 0) {
        readEnvelopes(value, bytes);
    }
    if (value.isString()) {
        readHeaderAndAddress(value.toString().toUtf8());
    }
    // The depth check comes after the readers, so a value at depth 65 is still read but its
    // children are not visited.
    if (depth > 64) {
        return;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            visit(it.value(), bytes, depth + 1);
        }
    } else if (value.isArray()) {
        for (const QJsonValue element : value.toArray()) {
            visit(element, bytes, depth + 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // Done before parsing, so input that is no JSON still exercises the header and address
    // readers.
    readHeaderAndAddress(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        visit(document.object(), bytes, 0);
    } else if (document.isArray()) {
        visit(document.array(), bytes, 0);
    }
    return 0;
}
