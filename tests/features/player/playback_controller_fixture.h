#pragma once

// Everything a playback controller works with, as tests give it: the catalogue and
// watch data in memory, a memory keychain, recorded host services and the engines
// the test chose.

#include "app/shell/app_routes.h"
#include "core/storage/secure_storage_service.h"
#include "features/player/presentation/playback_controller.h"
#include "support/fake_content_repository.h"
#include "support/fake_content_sync_service.h"
#include "support/fake_platform_services.h"
#include "support/memory_secure_store.h"
#include "support/recording_navigator.h"
#include "support/test_clock.h"

#include <memory>

struct PlaybackControllerFixture {
    explicit PlaybackControllerFixture(
        PlaybackEngineFactory& engines, QString apiBaseUrl = QStringLiteral("https://api.tavrin.test/api/v1/"))
        : engines(engines)
        , apiBaseUrl(std::move(apiBaseUrl))
    { }

    PlaybackEngineFactory& engines;
    QString apiBaseUrl;

    tavrin::test::FakeContentRepository catalog;
    tavrin::test::FakeContentSyncService sync;
    tavrin::test::MemorySecureStore store;
    SecureStorageService storage{store};
    tavrin::test::RecordingKeepAwake keepAwake;
    tavrin::test::MemoryClipboard clipboard;
    tavrin::test::MemorySystemVolume volume;
    tavrin::test::RecordingDelay delay;
    FoldablePosture posture;
    tavrin::test::RecordingNavigator navigator;
    // Where skip segments are asked for; none asks nobody.
    ApiClient* api = nullptr;
    int watchProgressRaises = 0;

    std::unique_ptr<PlaybackController> make(PlaybackController::Timings timings = {})
    {
        return std::make_unique<PlaybackController>(
            PlaybackController::Services{catalog, sync, storage, [this] { ++watchProgressRaises; }, engines, apiBaseUrl,
                keepAwake, clipboard, volume, delay, posture, &navigator, api},
            timings);
    }

    // A controller started on `location`, as the page starts it.
    std::unique_ptr<PlaybackController> open(const QString& location, PlaybackController::Timings timings = {})
    {
        auto controller = make(timings);
        const auto match = AppRoutes::table().match(location);
        controller->setArguments(match ? PlaybackRouteArguments::from(*match) : PlaybackRouteArguments());
        controller->start();
        return controller;
    }
};
