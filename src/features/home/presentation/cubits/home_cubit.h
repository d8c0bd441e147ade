#pragma once

#include "core/content/home_data_holder.h"
#include "core/state/await_guard.h"
#include "core/state/state_publisher.h"
#include "core/utils/clock.h"
#include "core/utils/one_shot_timer.h"
#include "features/home/presentation/cubits/home_state.h"

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CatalogRefreshNotifier;
class ContentRepository;
class ContentSyncService;
class SecureStorageService;

// The data of the home page: a first page of channels, movies and series and the
// profile's continue-watching rows. It lives as long as the home page. A load runs
// only when the home is not loaded, the profile or the catalogue changed since the
// last load, or (for a silent load) the data is five minutes old; `forceRefresh`
// always runs. Loads may overlap: each publishes its own outcome.
class HomeCubit : public QObject, public HomeDataHolder {
    Q_OBJECT

public:
    static constexpr int listLimit = 15;
    static constexpr std::chrono::seconds loadTimeLimit{45};
    static constexpr std::chrono::seconds staleAfter{300};

    using TimerFactory = std::function<std::unique_ptr<OneShotTimer>()>;

    // The services are app-wide and outlive the holder. `makeTimer` gives the timer of
    // each load's time limit.
    HomeCubit(CatalogRefreshNotifier& catalogNotifier, ContentSyncService& syncService, ContentRepository& repository,
        SecureStorageService& storage, const Clock& clock = Clock::system(),
        TimerFactory makeTimer = &OneShotTimer::create, QObject* parent = nullptr);
    ~HomeCubit() override;

    const HomeState& state() const { return m_publisher.current(); }
    // The loaded data, or null while the home is not loaded.
    const HomeLoaded* loaded() const { return std::get_if<HomeLoaded>(&m_publisher.current()); }

    // These never fail and complete when their work ended or was skipped.
    QCoro::Task<> loadHomeData(bool silent = false);
    QCoro::Task<> forceRefresh() override;
    QCoro::Task<> reloadContinueWatchingOnly();
    QCoro::Task<> removeFromContinueWatching(QString contentId);

    // Nothing is published afterwards; work in flight ends quietly.
    void close();

signals:
    void stateChanged();

private:
    // The stored profile id (or "none"), "-", and the catalogue's generation.
    QCoro::Task<QString> reloadToken();
    bool needsLoad(const QString& token, bool silent) const;

    CatalogRefreshNotifier& m_catalogNotifier;
    ContentSyncService& m_syncService;
    ContentRepository& m_repository;
    SecureStorageService& m_storage;
    const Clock& m_clock;
    TimerFactory m_makeTimer;
    StatePublisher<HomeState> m_publisher;
    AwaitGuard m_guard;
    std::optional<QString> m_lastReloadToken;
    std::optional<QDateTime> m_lastLoadedAt;
};
