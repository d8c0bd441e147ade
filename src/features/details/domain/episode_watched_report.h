#pragma once

#include "core/content/episode.h"

#include <QCoroTask>
#include <QString>

class ContentSyncService;

// Reports an episode of `seriesId` as watched to the end. False when it could not be
// reported (no sync service here, or the cloud refused); the page then asks to try again.
QCoro::Task<bool> reportEpisodeWatched(ContentSyncService* sync, Episode episode, QString seriesId);
