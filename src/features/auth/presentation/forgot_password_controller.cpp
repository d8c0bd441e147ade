/*
 * Sends a reset request for one e-mail field and follows it with a loading and a sent flag. Signed
 * out, the request goes through the account holder and the answer returns by way of the base
 * class's state listener. Signed in, the repository is asked directly and submitRequest passes the
 * answer on itself. Both paths end in onAuthState, which settles the flags.
 */
#include "features/auth/presentation/forgot_password_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
#include "features/auth/auth_logging.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/auth_form_rules.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

ForgotPasswordController::ForgotPasswordController(QObject* parent)
    : ForgotPasswordController(
        ServiceOffer<AuthCubit>::get(), ServiceOffer<AuthRepository>::get(), ServiceOffer<PageNavigator>::get(), parent)
{ }

ForgotPasswordController::ForgotPasswordController(
    AuthCubit& cubit, AuthRepository& repository, PageNavigator& navigator, QObject* parent)
    : AuthPageController(cubit, navigator, parent)
    , m_repository(repository)
    , m_email(new FormField(this))
{ }

QString ForgotPasswordController::sentToText() const
{
    return AppLocalizations::of(this).passwordResetSentTo(m_email->text());
}

void ForgotPasswordController::submit()
{
    runDetached(lcAuth, "requesting a password reset e-mail", [this] { return submitRequest(); });
}

QCoro::Task<> ForgotPasswordController::submitRequest()
{
    // The field is checked first, so it gets its verdict even while a request runs. Once
    // m_emailSent is set nothing here clears it, so this controller sends no further request.
    if (!m_email->check(AuthFormRules::email(m_email->text(), AppLocalizations::of(this))) || m_loading
        || m_emailSent) {
        co_return;
    }
    m_loading = true;
    emit progressChanged();
    const QString email = m_email->text().trimmed();
    const AuthState& current = cubit().state();
    const bool signedIn
        = current.is<Authenticated>() || current.is<AuthenticatedNoServer>() || current.is<AuthenticatedNoProfile>();
    if (!signedIn) {
        // Raised before the call, because the answer is published before the awaited task
        // finishes.
        expectAnswer();
        co_await cubit().forgotPasswordAsync(email);
        co_return;
    }
    const auto request = m_requests.supersede();
    const AuthState answer = co_await m_repository.forgotPassword(email);
    // The page may have been destroyed during the wait, so the ticket is tested before any member
    // is used.
    if (request.live()) {
        onAuthState(answer);
    }
}

void ForgotPasswordController::onAuthState(const AuthState& state)
{
    if (state.is<PasswordResetEmailSent>()) {
        m_loading = false;
        m_emailSent = true;
        emit progressChanged();
    } else if (state.is<AuthError>()) {
        // m_emailSent stays false here, so the form can be sent again.
        m_loading = false;
        emit progressChanged();
        AuthPageController::onAuthState(state);
    }
}
