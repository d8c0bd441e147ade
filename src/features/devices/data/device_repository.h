#pragma once

class ApiClient;

// The REST client of the account's registered devices. Its requests come with the
// devices page; the service graph already holds the one instance screens will use.
class DeviceRepository {
public:
    explicit DeviceRepository(ApiClient& client)
        : m_client(client)
    { }

protected:
    ApiClient& m_client;
};
