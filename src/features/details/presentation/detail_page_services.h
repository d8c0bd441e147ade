#pragma once

class ContentRepository;
class ContentSyncService;
class NoticeService;
class PageNavigator;
class SecureStorageService;
class TmdbArtworkService;

// What the title pages (movie, series, season, episode) reach of the service graph.
// Pages made by QML take the offered services; tests hand in their own. Without a TMDB
// service the pages show the catalogue's data only.
struct DetailPageServices {
    ContentRepository* repository = nullptr;
    ContentSyncService* sync = nullptr;
    SecureStorageService* storage = nullptr;
    NoticeService* notices = nullptr;
    TmdbArtworkService* tmdb = nullptr;
    PageNavigator* navigator = nullptr;

    static DetailPageServices offered();
};
