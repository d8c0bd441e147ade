/*
 * Lets the user finish the set-up by typing a code. submit() starts submitCode() as a detached
 * task, which checks the field and then hands over to the base class for the connected mark and
 * the way home.
 */
#include "features/onboarding/presentation/server_code_entry_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/state/service_offer.h"
#include "core/state/session_steps.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
#include "features/onboarding/domain/onboarding_form_rules.h"
#include "features/onboarding/onboarding_logging.h"

ServerCodeEntryController::ServerCodeEntryController(QObject* parent)
    : ServerCodeEntryController(ServiceOffer<SessionSteps>::get(), ServiceOffer<PageNavigator>::get(), parent)
{ }

ServerCodeEntryController::ServerCodeEntryController(SessionSteps& session, PageNavigator& navigator, QObject* parent)
    : OnboardingController(session, navigator, parent)
    , m_code(new FormField(this))
{ }

void ServerCodeEntryController::submit()
{
    runDetached(lcOnboarding, "finishing the set-up with a server code", [this] { return submitCode(); });
}

QCoro::Task<> ServerCodeEntryController::submitCode()
{
    // check() takes the rule's message, or none, and its answer decides whether to go on. A
    // refused code returns before supersede(), so it does not retire a request already under way.
    if (!m_code->check(OnboardingFormRules::serverCode(m_code->text(), AppLocalizations::of(this)))) {
        co_return;
    }
    // Named before the await: GCC 12 mishandles temporaries inside co_await.
    const auto request = m_requests.supersede();
    co_await finishSetup(request);
}
