#pragma once

class ContentRepository;
class ContentSyncService;
class NoticeService;
class PageNavigator;
class SecureStorageService;
class TmdbArtworkService;

// What the series, season and episode pages reach of the service graph. Pages made by
// QML take the offered services; tests hand in their own. Without a TMDB service the
// pages show the catalogue's data only.
struct SeriesPageServices {
    ContentRepository* repository = nullptr;
    ContentSyncService* sync = nullptr;
    SecureStorageService* storage = nullptr;
    TmdbArtworkService* tmdb = nullptr;
    PageNavigator* navigator = nullptr;
    NoticeService* notices = nullptr;

    static SeriesPageServices offered();
};
