#pragma once

#include "cloud_account.h"
#include "generated_media.h"
#include "placeholder_art.h"
#include "profile_library.h"
#include "seed_catalogue.h"
#include "support/fake_cloud.h"

#include <QObject>
#include <functional>
#include <variant>

// A stand-in for the service's cloud on this machine: the whole REST API the app
// uses, answered from one seeded account and catalogue held in memory, on 127.0.0.1
// with a port the system chooses. Pictures are drawn here and streams play media
// made by ffmpeg; nothing is fetched from anywhere else. Every request is reported
// through `requestLogged`, with access tokens masked.
class LocalCloud : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QString email;
        QString password;
        QString pin; // of the seeded profile that has one
        QDir cacheFolder; // where the generated media is kept
        int mediaSeconds = 180;
    };

    explicit LocalCloud(Settings settings, QObject* parent = nullptr);

    QUrl apiBaseUrl() const { return m_server.baseUrl(); }
    const CloudAccount& account() const { return m_account; }
    const SeedCatalogue& catalogue() const { return m_catalogue; }
    GeneratedMedia& media() { return m_media; }

signals:
    // "GET /api/v1/profiles 200"
    void requestLogged(const QString& line);

private:
    using Request = tavrin::test::RecordedRequest;
    using Response = tavrin::test::FakeResponse;
    using Handler = std::function<Response(const Request&)>;

    // Routes below the API base; `signedIn` ones answer 401 without a live access token.
    void route(const QByteArray& method, const QString& path, Handler handler, bool signedIn = true);
    void rawRoute(const QByteArray& method, const QString& path, Handler handler);
    Response logged(const Request& request, Response response);

    void addAuthRoutes();
    void addProfileRoutes();
    void addLibraryRoutes();
    void addPlaylistRoutes();
    void addCatalogueRoutes();
    void addDetailsRoutes();
    void addAccountRoutes();
    void addMediaRoutes();
    void addFallbacks();

    // The profile named in the path, or an error answer.
    std::variant<const CloudAccount::Profile*, Response> pathProfile(const Request& request) const;
    bool forKids(const Request& request) const;
    bool catalogueShown() const;
    Response streamProxy(const Request& request);
    Response mediaAnswer(const QUrl& source);
    Response imageAnswer(const QString& path);

    tavrin::test::FakeCloud m_server;
    SeedCatalogue m_catalogue;
    CloudAccount m_account;
    ProfileLibrary m_library;
    PlaceholderArt m_art;
    GeneratedMedia m_media;
};
