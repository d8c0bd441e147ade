#pragma once

#include "features/profiles/data/create_profile_request.h"
#include "features/profiles/data/pin_verification_result.h"
#include "features/profiles/data/profile.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class ApiClient;

// The client side of the cloud's profile endpoints. Listing, creating and deleting
// fail with a ProfilesException carrying a fixed English text (or one the cloud
// sent); a PIN check never fails, it answers a failed result instead. Nothing is
// cached, logged or retried here beyond what the REST client does.
class ProfilesRepository {
public:
    explicit ProfilesRepository(ApiClient& client);

    // In the order of the reply; one record that does not convert fails the whole list.
    QCoro::Task<QList<Profile>> getProfiles();
    QCoro::Task<Profile> createProfile(CreateProfileRequest request);
    QCoro::Task<> deleteProfile(QString profileId);
    // The PIN is sent exactly as entered.
    QCoro::Task<PinVerificationResult> verifyPin(QString profileId, QString pin);

private:
    ApiClient& m_client;
};
