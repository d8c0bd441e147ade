#include "features/onboarding/presentation/onboarding_controller.h"

#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/onboarding/onboarding_logging.h"

OnboardingController::OnboardingController(QObject* parent)
    : OnboardingController(ServiceOffer<AuthCubit>::get(), parent)
{ }

OnboardingController::OnboardingController(AuthCubit& cubit, QObject* parent)
    : QObject(parent)
    , m_cubit(cubit)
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
    co_await m_cubit.setServerConnectedAsync();
    if (request.live()) {
        emit goRequested(QStringLiteral("/home"));
    }
}
