/*
 * Mirrors the account holder's loading state into authBusy and passes a page the outcome of its
 * own operation. After expectAnswer(), the first state that is not AuthLoading goes to
 * onAuthState, which here turns an error into localized text for failed().
 */
#include "features/auth/presentation/auth_page_controller.h"

#include "core/l10n/app_localizations.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

AuthPageController::AuthPageController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_cubit(cubit)
    , m_navigator(navigator)
    , m_authBusy(cubit.state().is<AuthLoading>())
{
    connect(&m_cubit, &AuthCubit::stateChanged, this, [this] {
        const bool busy = m_cubit.state().is<AuthLoading>();
        if (busy != m_authBusy) {
            m_authBusy = busy;
            emit authBusyChanged();
        }
        if (!busy && m_expectingAnswer) {
            // Cleared before the handler runs, so a handler that starts another operation can
            // raise it again.
            m_expectingAnswer = false;
            onAuthState(m_cubit.state());
        }
    });
}

bool AuthPageController::authBusy() const
{
    return m_authBusy;
}

QString AuthPageController::resolveAuthError(const QString& message) const
{
    return AppLocalizations::of(this).resolveAuthError(message);
}

void AuthPageController::onAuthState(const AuthState& state)
{
    if (const auto* error = state.as<AuthError>()) {
        emit failed(resolveAuthError(error->message));
    }
}
