#pragma once

#include "core/l10n/app_localizations.h"
#include "core/state/view_case.h"
#include "core/widgets/action_list_model.h"
#include "features/home/presentation/continue_watching_model.h"
#include "features/home/presentation/home_title_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

class HomeCubit;
class ContentRepository;
class SecureStorageService;
class ViewerPrompts;

// The home page: makes the page's home data holder, loads it as the page appears,
// reloads it quietly when the catalogue changes and refreshes the continue-watching
// rail when watch progress changes, and turns its state into the rails' models.
class HomeScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    // Loaded without a single movie, series or channel.
    Q_PROPERTY(bool catalogueEmpty READ catalogueEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString profileName READ profileName NOTIFY profileNameChanged)
    Q_PROPERTY(ContinueWatchingModel* continueWatching READ continueWatching CONSTANT)
    Q_PROPERTY(HomeTitleModel* movies READ movies CONSTANT)
    Q_PROPERTY(HomeTitleModel* series READ series CONSTANT)
    Q_PROPERTY(HomeTitleModel* channels READ channels CONSTANT)
    Q_PROPERTY(ActionListModel* actions READ actions CONSTANT)

public:
    explicit HomeScreenController(QObject* parent = nullptr);
    ~HomeScreenController() override;

    ViewCase view() const;
    QString errorText() const;
    bool catalogueEmpty() const;
    QString profileName() const { return m_profileName; }
    ContinueWatchingModel* continueWatching() const { return m_continueWatching; }
    HomeTitleModel* movies() const { return m_movies; }
    HomeTitleModel* series() const { return m_series; }
    HomeTitleModel* channels() const { return m_channels; }
    ActionListModel* actions() const { return m_actions; }
    HomeCubit* cubit() const { return m_cubit.get(); }

    void classBegin() override { }
    void componentComplete() override;

    // The error view's retry: loads again although nothing changed.
    Q_INVOKABLE void retry();
    // Pull to refresh or the refresh action: everything fetched again from the cloud.
    Q_INVOKABLE void refresh();
    // A card's long press: asks, then removes the title from continue watching.
    Q_INVOKABLE void manageProgress(const QString& contentId);

signals:
    void viewChanged();
    void profileNameChanged();
    // A refresh of everything began (pull to refresh, the refresh action).
    void refreshStarted();

private:
    void trigger(const QString& actionId);
    void rebuild();
    void readProfileName();
    // Detached work: the controller may be gone when an await ends.
    static QCoro::Task<> confirmRemoval(
        QPointer<HomeScreenController> self, ViewerPrompts* prompts, AppLocalizations texts, QString contentId);
    static QCoro::Task<> readProfileNameFrom(QPointer<HomeScreenController> self, SecureStorageService* storage);

    std::unique_ptr<HomeCubit> m_cubit;
    ContentRepository* m_repository = nullptr;
    ViewerPrompts* m_prompts = nullptr;
    ContinueWatchingModel* m_continueWatching;
    HomeTitleModel* m_movies;
    HomeTitleModel* m_series;
    HomeTitleModel* m_channels;
    ActionListModel* m_actions;
    QString m_profileName;
};
