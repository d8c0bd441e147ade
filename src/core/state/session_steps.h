#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QString>

// The steps of the signed-in session that pages outside the account's own pages take:
// choosing who watches, finishing the server set-up and taking over a TV pairing's
// sign-in. The account state holder
// carries them out and publishes the state that follows; pages reach it as this
// interface through the graph.
class SessionSteps {
public:
    virtual ~SessionSteps() = default;

    virtual QCoro::Task<> selectProfileAsync(QString profileId, QString profileName, bool isKids) = 0;
    virtual QCoro::Task<> setServerConnectedAsync() = 0;
    virtual QCoro::Task<> applyPairedSessionAsync(QJsonObject signIn) = 0;
};
