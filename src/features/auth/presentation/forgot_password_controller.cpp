#include "features/auth/presentation/forgot_password_controller.h"

#include "core/forms/form_field.h"
#include "core/l10n/app_localizations.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "features/auth/auth_logging.h"
#include "features/auth/domain/auth_form_rules.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

ForgotPasswordController::ForgotPasswordController(QObject* parent)
    : ForgotPasswordController(ServiceOffer<AuthCubit>::get(), parent)
{ }

ForgotPasswordController::ForgotPasswordController(AuthCubit& cubit, QObject* parent)
    : AuthPageController(cubit, parent)
    , m_email(new FormField(this))
{ }

QString ForgotPasswordController::sentToText() const
{
    return AppLocalizations::of(this).passwordResetSentTo(m_email->text());
}

void ForgotPasswordController::submit()
{
    if (!m_email->check(AuthFormRules::email(m_email->text(), AppLocalizations::of(this))) || m_loading
        || m_emailSent) {
        return;
    }
    m_loading = true;
    emit progressChanged();
    expectAnswer();
    runDetached(lcAuth, "requesting a password reset e-mail",
        [&cubit = cubit(), email = m_email->text().trimmed()] { return cubit.forgotPassword(email); });
}

void ForgotPasswordController::onAuthState(const AuthState& state)
{
    if (state.is<PasswordResetEmailSent>()) {
        m_loading = false;
        m_emailSent = true;
        emit progressChanged();
    } else if (const auto* error = state.as<AuthError>()) {
        m_loading = false;
        emit progressChanged();
        emit failed(resolveAuthError(error->message));
    }
}
