/*
 * Starts the stored-session check on the shared AuthCubit as a detached task, so the caller goes
 * on without waiting for a result.
 */
#include "core/router/splash_controller.h"

#include "core/state/qml_singleton_instance.h"
#include "core/utils/detached_task.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRouter)

SplashController::SplashController(QObject* parent)
    : QObject(parent)
{ }

void SplashController::checkSession()
{
    AuthCubit* cubit = QmlSingletonInstance<AuthCubit>::get();
    // With no cubit instance the check is skipped silently.
    if (!cubit) {
        return;
    }
    runDetached(lcRouter, "checking the stored session", [cubit] { return cubit->checkAuthStatus(); });
}
