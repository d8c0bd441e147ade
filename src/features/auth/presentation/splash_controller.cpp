#include "features/auth/presentation/splash_controller.h"

#include "core/state/service_offer.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

SplashController::SplashController(QObject* parent)
    : QObject(parent)
{ }

void SplashController::checkSession()
{
    if (AuthCubit* cubit = ServiceOffer<AuthCubit>::find()) {
        cubit->checkAuthStatus();
    }
}
