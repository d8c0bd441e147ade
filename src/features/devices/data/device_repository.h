#pragma once

#include "features/devices/data/device.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class ApiClient;
class ApiError;
class Clock;

// The REST client of the account's registered devices. A failed request fails with a
// DeviceRequestError carrying one of the fixed sentences the screens translate, or with
// a DeviceLockException when the cloud refuses a removal inside the lock; a reply that
// does not read as devices fails with a DeviceReplyFormatError. Nothing is retried
// beyond what the REST client does.
class DeviceRepository {
public:
    // `clock` dates the records that come without a last-active time.
    explicit DeviceRepository(ApiClient& client, const Clock& clock);
    explicit DeviceRepository(ApiClient& client);

    // In the cloud's order.
    QCoro::Task<QList<Device>> getDevices();
    QCoro::Task<Device> renameDevice(QString id, QString name);
    QCoro::Task<> removeDevice(QString id);

    // What a failed request is reported with.
    static std::exception_ptr mapApiError(const ApiError& error);

private:
    ApiClient& m_client;
    const Clock& m_clock;
};
