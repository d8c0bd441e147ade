#include "features/auth/presentation/splash_controller.h"

#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "features/auth/auth_logging.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

SplashController::SplashController(QObject* parent)
    : QObject(parent)
{ }

void SplashController::checkSession()
{
    AuthCubit* cubit = ServiceOffer<AuthCubit>::find();
    if (!cubit) {
        return;
    }
    runDetached(lcAuth, "checking the stored session", [cubit] { return cubit->checkAuthStatus(); });
}
