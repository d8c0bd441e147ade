/*
 * Runs the manual update check from spinner to outcome in one coroutine. The prompt and the asking
 * page may both go while the service is awaited, so they are tested again before anything is
 * shown.
 */
#include "core/widgets/app_update_check.h"

#include "core/l10n/app_localizations.h"
#include "core/services/app_update_service.h"
#include "core/widgets/app_update_prompt.h"
#include "core/widgets/notice_service.h"

#include <QPointer>

QCoro::Task<> showAppUpdateCheckDialog(AppUpdateService& service, AppUpdatePrompt& prompt, NoticeService& notices,
    AppLocalizations texts, AwaitGuard::Ticket mounted)
{
    // The spinner closes however the check ends, as long as the prompt is there.
    const QPointer<AppUpdatePrompt> spinner(&prompt);
    prompt.setChecking(true);
    std::optional<AppUpdateInfo> answer;
    try {
        answer = co_await service.checkForUpdate();
    } catch (...) {
        if (spinner) {
            spinner->setChecking(false);
        }
        // The caller still gets the error; only the spinner is dealt with here.
        throw;
    }
    if (spinner) {
        spinner->setChecking(false);
    }
    if (!mounted.ownerAlive() || !spinner) {
        co_return;
    }
    // No answer means that the check failed, not that there is no update.
    if (!answer) {
        notices.show(texts.text(QStringLiteral("appUpdateCheckFailed")));
    } else if (answer->updateRequired || answer->updateAvailable) {
        // Awaited, so this task ends only once the dialog has closed.
        co_await prompt.show(*answer);
    } else {
        notices.show(texts.appUpdateUpToDate(answer->currentVersion));
    }
}
