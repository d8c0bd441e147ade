#pragma once

#include "core/widgets/viewer_prompts.h"

#include <QCoroTask>
#include <QString>

class CatalogRefreshNotifier;
class ContentRepository;
class ContentSyncService;
class PageNavigator;
class PlaylistsCubit;
class QObject;
class SecureStorageService;

// What the playlist pages reach of the service graph. Pages made by QML take the
// offered services; tests hand in their own.
struct PlaylistPageServices {
    PlaylistsCubit* playlists = nullptr;
    SecureStorageService* storage = nullptr;
    ViewerPrompts* prompts = nullptr;
    PageNavigator* navigator = nullptr;
    ContentSyncService* syncService = nullptr;
    ContentRepository* contentRepository = nullptr;
    CatalogRefreshNotifier* catalogNotifier = nullptr;

    static PlaylistPageServices offered();

    // Shows nothing when no notice service is offered.
    void notify(const QString& text, NoticeTone tone = NoticeTone::Plain) const;
    // Answers "dismissed" when no dialog service is offered.
    QCoro::Task<std::optional<bool>> confirm(ConfirmRequest request) const;

    // The catalogue reload hook for `page`: caches cleared, the catalogue notifier
    // raised, and the viewer taken home. Completes with whether the viewer is still
    // where they were, i.e. whether the page is still shown.
    QCoro::Task<bool> reloadAppContent(QObject* page) const;
};
