/*
 * Sends a new password with the route's token and reports the result on the page itself. submit()
 * sets the loading flag and starts a detached reset; the base class later hands the outcome to
 * onAuthState, which either leaves for sign-in or fills the banner.
 */
#include "features/auth/presentation/reset_password_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
#include "features/auth/auth_logging.h"
#include "features/auth/domain/auth_form_rules.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

ResetPasswordController::ResetPasswordController(QObject* parent)
    : ResetPasswordController(ServiceOffer<AuthCubit>::get(), ServiceOffer<PageNavigator>::get(), parent)
{ }

ResetPasswordController::ResetPasswordController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent)
    : AuthPageController(cubit, navigator, parent)
    , m_newPassword(new FormField(this))
    , m_confirmation(new FormField(this))
{ }

void ResetPasswordController::setToken(const QString& token)
{
    if (token != m_token) {
        m_token = token;
        emit tokenChanged();
    }
}

void ResetPasswordController::submit()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const bool formPasses = FormField::checkAll({
        {m_newPassword, AuthFormRules::resetPassword(m_newPassword->text(), l10n)},
        {m_confirmation, AuthFormRules::confirmation(m_confirmation->text(), m_newPassword->text(), l10n)},
    });
    // Tests the page's own flag, not authBusy, so only a reset started here blocks another.
    if (!formPasses || m_loading) {
        return;
    }
    m_loading = true;
    // Cleared before the signal, because loading and bannerMessage share progressChanged and are
    // read again together.
    m_bannerMessage.clear();
    emit progressChanged();
    expectAnswer();
    runDetached(
        lcAuth, "resetting the password", [&cubit = cubit(), password = m_newPassword->text(), token = m_token] {
            return cubit.resetPasswordAsync(password, token);
        });
}

void ResetPasswordController::onAuthState(const AuthState& state)
{
    if (state.is<PasswordResetSuccess>()) {
        // m_loading stays true on success, so submit() remains blocked while the page is being
        // left.
        navigator().go(Routes::login());
    } else if (const auto* error = state.as<AuthError>()) {
        m_loading = false;
        // The base handler is not called, so the error appears in the banner and failed() is not
        // emitted.
        m_bannerMessage = resolveAuthError(error->message);
        emit progressChanged();
    }
}
