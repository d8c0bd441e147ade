/*
 * Sends the pairing requests and shapes their replies. Calls that need a reply go through
 * postForObject, which insists on a JSON object before a member is read; both redeeming calls
 * share one request body.
 */
#include "features/pairing/data/tv_pairing_service.h"

#include "core/api/api_client.h"
#include "features/pairing/data/tv_pairing_reply_error.h"

namespace {

const QJsonValue noBody(QJsonValue::Undefined);

QJsonObject redeemBody(const QString& code, const PairingDevice& device)
{
    return QJsonObject{
        {QStringLiteral("code"), code},
        {QStringLiteral("installationId"), device.installationId},
        {QStringLiteral("platform"), device.platform},
        {QStringLiteral("deviceName"), device.deviceName},
    };
}

} // namespace

// The parameters are taken by value because the coroutine's frame must own them while it is
// suspended.
QCoro::Task<QJsonObject> TvPairingService::postForObject(QString path, QJsonValue body)
{
    const ApiResponse response = co_await m_client.post(path, body);
    if (!response.data.isObject()) {
        throw TvPairingReplyError("pairing reply is not a JSON object");
    }
    co_return response.object();
}

QCoro::Task<TvPairingCode> TvPairingService::createTvCode()
{
    const QJsonObject reply = co_await postForObject(QStringLiteral("/pairing/tv-code"), noBody);
    co_return TvPairingCode::fromJson(reply);
}

QCoro::Task<TvExchangeResult> TvPairingService::exchangeTvCode(QString code, PairingDevice device)
{
    const QJsonObject body = redeemBody(code, device);
    const QJsonObject reply = co_await postForObject(QStringLiteral("/pairing/tv-exchange"), body);
    // Only the status "pending" means waiting. A reply with another status, or with none, counts
    // as claimed and is returned whole.
    if (reply.value(QStringLiteral("status")) == QJsonValue(QStringLiteral("pending"))) {
        // Called for its check alone: a pending reply without a valid expiresAt throws instead of
        // passing as pending.
        TvPairingCode::parseExpiry(reply);
        co_return TvExchangePending{};
    }
    co_return TvExchangeClaimed{reply};
}

QCoro::Task<> TvPairingService::approveTvCode(QString code)
{
    const QJsonObject body{{QStringLiteral("code"), code}};
    // Posts directly rather than through postForObject, so a reply that is not an object is no
    // error here.
    co_await m_client.post(QStringLiteral("/pairing/tv-approve"), body);
}

QCoro::Task<TvPairingCode> TvPairingService::createCode()
{
    const QJsonObject reply = co_await postForObject(QStringLiteral("/pairing/code"), noBody);
    co_return TvPairingCode::fromJson(reply);
}

QCoro::Task<QJsonObject> TvPairingService::claimCode(QString code, PairingDevice device)
{
    const QJsonObject body = redeemBody(code, device);
    co_return co_await postForObject(QStringLiteral("/pairing/claim"), body);
}
