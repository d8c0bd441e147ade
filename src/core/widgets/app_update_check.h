#pragma once

#include "core/l10n/app_localizations.h"
#include "core/state/await_guard.h"

#include <QCoroTask>

class AppUpdatePrompt;
class AppUpdateService;
class NoticeService;

// The update check on demand (the settings page's "Check for updates"): a spinner
// nothing else closes while the cloud is asked once, then the update dialog, or a
// notice that the check failed or that this is the latest version. `mounted` tells
// whether the asking page is still shown; once it is gone nothing more is shown.
QCoro::Task<> showAppUpdateCheckDialog(AppUpdateService& service, AppUpdatePrompt& prompt, NoticeService& notices,
    AppLocalizations texts, AwaitGuard::Ticket mounted);
