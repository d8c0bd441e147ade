#pragma once

#include "core/state/view_case.h"
#include "features/home/domain/history_bundle.h"
#include "features/home/presentation/continue_watching_model.h"
#include "features/home/presentation/home_title_model.h"
#include "features/home/presentation/watch_progress_actions.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ContentSyncService;
class ContentRepository;
class ViewerPrompts;

// The history page: what the profile watched lately, loaded in one batch, loaded again
// when watch progress changes, on pull to refresh and after a removal. The newest load
// started is the one shown.
class HistoryScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    Q_PROPERTY(ContinueWatchingModel* continueWatching READ continueWatching CONSTANT)
    Q_PROPERTY(HomeTitleModel* movies READ movies CONSTANT)
    Q_PROPERTY(HomeTitleModel* episodes READ episodes CONSTANT)
    Q_PROPERTY(HomeTitleModel* channels READ channels CONSTANT)

public:
    explicit HistoryScreenController(QObject* parent = nullptr);
    ~HistoryScreenController() override;

    ViewCase view() const { return m_view; }
    QString errorText() const;
    ContinueWatchingModel* continueWatching() const { return m_continueWatching; }
    HomeTitleModel* movies() const { return m_movies; }
    HomeTitleModel* episodes() const { return m_episodes; }
    HomeTitleModel* channels() const { return m_channels; }

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void reload();
    // A long press on a continue-watching card, or on a movie or episode card.
    Q_INVOKABLE void manageContinueWatching(const QString& contentId);
    Q_INVOKABLE void manageHistory(const QString& contentId);

signals:
    void viewChanged();

private:
    void manage(const QString& contentId, WatchProgressActions::Removal removal);
    // Detached work: the controller may be gone when an await ends.
    static QCoro::Task<> removeAfterConfirmation(QPointer<HistoryScreenController> self, ViewerPrompts* prompts,
        ContentSyncService* sync, AppLocalizations texts, QString contentId, WatchProgressActions::Removal removal);
    void show();

    ContentRepository* m_repository = nullptr;
    ContentSyncService* m_syncService = nullptr;
    ViewerPrompts* m_prompts = nullptr;
    ContinueWatchingModel* m_continueWatching;
    HomeTitleModel* m_movies;
    HomeTitleModel* m_episodes;
    HomeTitleModel* m_channels;
    std::optional<HistoryBundle> m_bundle;
    ViewCase m_view = ViewCase::Loading;
    bool m_loading = false;
    // The failed load's own text, none after a successful one.
    QString m_failure;
    // The newest load is the one shown; none goes on once the page is gone.
    AwaitGuard m_loads;
};
