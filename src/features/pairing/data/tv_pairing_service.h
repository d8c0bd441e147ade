#pragma once

#include "features/pairing/data/tv_exchange_result.h"
#include "features/pairing/data/tv_pairing_code.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>

class ApiClient;

// What the TV (or desktop) tells the cloud about itself when it redeems a code.
struct PairingDevice {
    QString installationId;
    QString platform;
    QString deviceName;
};

// The REST client of TV pairing, in both directions: the TV shows a code that a
// signed-in device approves (createTvCode, approveTvCode, exchangeTvCode), or a
// signed-in device shows a code that the TV claims (createCode, claimCode).
//
// It keeps no state, maps no errors and retries nothing: ApiError and
// TvPairingReplyError reach the calling page, which decides what to show.
class TvPairingService {
public:
    explicit TvPairingService(ApiClient& client)
        : m_client(client)
    { }

    QCoro::Task<TvPairingCode> createTvCode();
    // Whether the TV's code was approved; the claimed reply is the TV's new sign-in.
    QCoro::Task<TvExchangeResult> exchangeTvCode(QString code, PairingDevice device);
    // Runs with the approving device's sign-in; the reply body is not read.
    QCoro::Task<> approveTvCode(QString code);
    QCoro::Task<TvPairingCode> createCode();
    // The reply is the new sign-in, handed on whole.
    QCoro::Task<QJsonObject> claimCode(QString code, PairingDevice device);

private:
    QCoro::Task<QJsonObject> postForObject(QString path, QJsonValue body);

    ApiClient& m_client;
};
