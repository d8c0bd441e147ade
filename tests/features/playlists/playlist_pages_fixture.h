#pragma once

#include "app/shell/app_routes.h"
#include "core/content/catalog_refresh_notifier.h"
#include "core/router/app_router.h"
#include "core/services/user_settings_repository.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "features/home/presentation/home_experience_cubit.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "features/playlists/presentation/playlist_page_services.h"
#include "playlists_client_fixture.h"
#include "support/await.h"
#include "support/fake_content_repository.h"
#include "support/fake_content_sync_service.h"
#include "support/manual_one_shot_timer.h"

#include <QCoroFuture>
#include <QPromise>

// The notices a page raised, and the answers its confirmations get.
class RecordingPrompts final : public ViewerPrompts {
public:
    struct Notice {
        QString text;
        NoticeTone tone;
    };
    QList<Notice> notices;
    QList<ConfirmRequest> questions;
    // The answer every confirmation gets; hold it with `holdAnswers` to answer later.
    std::optional<bool> answer;
    bool holdAnswers = false;
    int answered = 0;

    RecordingPrompts() { m_held.start(); }

    void showNotice(const QString& text, NoticeTone tone) override { notices.append({text, tone}); }

    QCoro::Task<std::optional<bool>> confirm(ConfirmRequest prompt) override
    {
        questions.append(prompt);
        if (holdAnswers) {
            co_await m_held.future();
        }
        ++answered;
        co_return answer;
    }

    // Answers a held confirmation.
    void release() { m_held.finish(); }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& notice : notices) {
            out.append(notice.text);
        }
        return out;
    }

private:
    QPromise<void> m_held;
};

// The playlist pages over the real holder and repositories talking to the fake cloud,
// the real router (signed in, on the playlists page), and the catalogue caches and
// notifier the reload hook empties and raises.
struct PlaylistPagesFixture : PlaylistsClientFixture {
    UserSettingsRepository userSettings{api};
    ManualOneShotTimer* timer = new ManualOneShotTimer;
    PlaylistsCubit cubit{repository, storage, userSettings, {}, clock, std::unique_ptr<OneShotTimer>(timer)};
    tavrin::test::FakeContentSyncService sync;
    tavrin::test::FakeContentRepository content;
    CatalogRefreshNotifier catalogNotifier;
    AppRouter router{AppRoutes::table(), [] { return AuthStateKind::Authenticated; }, [] { return false; }};
    RecordingPrompts prompts;

    PlaylistPagesFixture()
    {
        cloud.on("GET", QStringLiteral("/users/me/settings"), tavrin::test::FakeResponse::json(QJsonObject{}));
        cloud.on("PATCH", QStringLiteral("/users/me/settings"), [](const tavrin::test::RecordedRequest& request) {
            return tavrin::test::FakeResponse::json(request.json().object());
        });
        router.start();
        router.go(QStringLiteral("/settings/playlists"));
    }

    PlaylistPageServices services()
    {
        PlaylistPageServices services;
        services.playlists = &cubit;
        services.storage = &storage;
        services.prompts = &prompts;
        services.navigator = &router;
        services.syncService = &sync;
        services.contentRepository = &content;
        services.catalogNotifier = &catalogNotifier;
        return services;
    }

    // The holder loaded with the account's playlists.
    void load(QJsonArray records)
    {
        playlists.playlists = std::move(records);
        tavrin::test::await(cubit.loadAsync());
    }

    int requests(const QByteArray& method, const QString& path) const { return cloud.count(method, path); }
    QJsonObject lastBody(const QByteArray& method, const QString& path) const
    {
        const auto sent = cloud.requestsTo(method, path);
        return sent.isEmpty() ? QJsonObject() : sent.last().json().object();
    }
};

// The holders the shell around the pages reads (the top bar's home mode, the playlist
// pill and switcher), offered to QML as the app's graph offers them.
struct ShellHolders {
    HomeExperienceCubit homeExperience;

    explicit ShellHolders(PlaylistPagesFixture& pages)
        : homeExperience(pages.storage)
    {
        QmlSingletonInstance<AppRouter>::set(&pages.router);
        QmlSingletonInstance<PlaylistsCubit>::set(&pages.cubit);
        QmlSingletonInstance<HomeExperienceCubit>::set(&homeExperience);
        ServiceOffer<PageNavigator>::set(&pages.router);
    }
    ~ShellHolders() { ServiceOffer<PageNavigator>::set(nullptr); }
};
