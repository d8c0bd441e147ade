#include "core/router/splash_controller.h"

#include "core/state/qml_singleton_instance.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcRouter)

SplashController::SplashController(QObject* parent)
    : QObject(parent)
{ }

void SplashController::checkSession()
{
    AuthCubit* cubit = QmlSingletonInstance<AuthCubit>::get();
    if (!cubit) {
        return;
    }
    [](QPointer<AuthCubit> holder) -> QCoro::Task<> {
        try {
            co_await holder->checkAuthStatus();
        } catch (const std::exception& error) {
            qCWarning(lcRouter) << "session check failed:" << error.what();
        }
    }(cubit);
}
