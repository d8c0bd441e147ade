/*
 * Ends the onboarding: it marks the account as connected, then goes to the home page. Both skip()
 * and the derived controllers go through finishSetup, passing a ticket they drew from m_requests
 * beforehand.
 */
#include "features/onboarding/presentation/onboarding_controller.h"

#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/state/service_offer.h"
#include "core/state/session_steps.h"
#include "core/utils/detached_task.h"
#include "features/onboarding/onboarding_logging.h"

OnboardingController::OnboardingController(QObject* parent)
    : OnboardingController(ServiceOffer<SessionSteps>::get(), ServiceOffer<PageNavigator>::get(), parent)
{ }

OnboardingController::OnboardingController(SessionSteps& session, PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_navigator(navigator)
{ }

void OnboardingController::skip()
{
    runDetached(lcOnboarding, "skipping the server set-up", [this] { return skipSetup(); });
}

QCoro::Task<> OnboardingController::skipSetup()
{
    // Named before the await: GCC 12 mishandles temporaries inside co_await.
    const auto request = m_requests.supersede();
    co_await finishSetup(request);
}

QCoro::Task<> OnboardingController::finishSetup(AwaitGuard::Ticket request)
{
    // The session step comes first: if it throws, the page does not change. The ticket is read
    // only afterwards, because the request may have been superseded during the wait.
    co_await m_session.setServerConnectedAsync();
    if (request.live()) {
        m_navigator.go(Routes::home());
    }
}
