/*
 * Follows the account holder, when one is offered, and tells the splash page whether the stored
 * session is unreadable; checkSession() starts a new check.
 */
#include "features/auth/presentation/splash_controller.h"

#include "core/state/service_offer.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

SplashController::SplashController(QObject* parent)
    : QObject(parent)
    , m_cubit(ServiceOffer<AuthCubit>::find())
{
    if (m_cubit) {
        connect(m_cubit, &AuthCubit::stateChanged, this, &SplashController::follow);
        // stateChanged reports only later changes, so the current state is read once here.
        follow();
    }
}

void SplashController::checkSession()
{
    if (m_cubit) {
        m_cubit->checkAuthStatus();
    }
}

void SplashController::follow()
{
    const bool unreadable = m_cubit->state().is<SessionUnreadable>();
    if (unreadable != m_sessionUnreadable) {
        m_sessionUnreadable = unreadable;
        emit sessionUnreadableChanged();
    }
}
