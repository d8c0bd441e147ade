/*
 * Puts the removal question to the viewer and reduces the answer to yes or no.
 */
#include "features/home/presentation/watch_progress_actions.h"

#include "core/l10n/app_localizations.h"
#include "core/widgets/viewer_prompts.h"

QCoro::Task<bool> WatchProgressActions::confirm(ViewerPrompts& prompts, Removal removal, const AppLocalizations& texts)
{
    ConfirmRequest request;
    request.title = texts.manageProgressActions();
    request.confirmLabel = removal == Removal::History ? texts.removeFromHistory() : texts.removeFromContinueWatching();
    request.cancelLabel = texts.cancel();
    request.destructive = true;
    // The request has taken its texts by now, so `texts` is not read after this suspension.
    const std::optional<bool> answer = co_await prompts.confirm(std::move(request));
    // A dismissed question has no answer and counts as a refusal.
    co_return answer.value_or(false);
}
