#pragma once

class ApiClient;

// The REST client of TV pairing. Its requests come with the pairing pages; the
// service graph already holds the one instance screens will use.
class TvPairingService {
public:
    explicit TvPairingService(ApiClient& client)
        : m_client(client)
    { }

protected:
    ApiClient& m_client;
};
