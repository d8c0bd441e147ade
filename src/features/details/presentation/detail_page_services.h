#pragma once

class ContentRepository;
class ContentSyncService;
class NoticeService;
class SecureStorageService;

// What the title pages reach of the service graph. Pages made by QML take the offered
// services; tests hand in their own.
struct DetailPageServices {
    ContentRepository* repository = nullptr;
    ContentSyncService* syncService = nullptr;
    SecureStorageService* storage = nullptr;
    NoticeService* notices = nullptr;

    static DetailPageServices offered();
};
