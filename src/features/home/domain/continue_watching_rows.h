#pragma once

#include "core/content/cloud_watch_progress.h"

#include <QCoroTask>
#include <QList>

class ContentSyncService;

// The profile's continue-watching rows, or none: without a profile, or on any failure,
// there is simply nothing to continue, and the rest of the page still loads.
QCoro::Task<QList<CloudWatchProgress>> continueWatchingOrNone(ContentSyncService& syncService);
