#pragma once

#include "core/l10n/app_localizations.h"

#include <QCoroTask>
class ViewerPrompts;

// What a long press on a watched title offers: removing it from continue watching or
// from the history, asked as "Manage progress" with the removal as the red button.
namespace WatchProgressActions {

enum class Removal { ContinueWatching, History };

// True once the viewer chose the removal; false when cancelled or dismissed. `texts`
// is read before the question is shown, so it need not outlive the call.
QCoro::Task<bool> confirm(ViewerPrompts& prompts, Removal removal, const AppLocalizations& texts);

} // namespace WatchProgressActions
