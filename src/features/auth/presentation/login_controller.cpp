/*
 * Offers two ways to sign in through the same account holder: the typed form and a code from the
 * route. Both call expectAnswer() first, so an error reaches the page through the base class. The
 * form's sign-in is detached and forgotten, while the code exchange is awaited because the page
 * has to undim and perhaps navigate afterwards.
 */
#include "features/auth/presentation/login_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
#include "features/auth/auth_logging.h"
#include "features/auth/domain/auth_form_rules.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

LoginController::LoginController(QObject* parent)
    : LoginController(ServiceOffer<AuthCubit>::get(), ServiceOffer<PageNavigator>::get(), parent)
{ }

LoginController::LoginController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent)
    : AuthPageController(cubit, navigator, parent)
    , m_email(new FormField(this))
    , m_password(new FormField(this))
{ }

void LoginController::submit()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const bool formPasses = FormField::checkAll({
        {m_email, AuthFormRules::email(m_email->text(), l10n)},
        {m_password, AuthFormRules::signInPassword(m_password->text(), l10n)},
    });
    if (!formPasses || authBusy() || m_exchanging) {
        return;
    }
    expectAnswer();
    // The lambda holds the account holder and copies of the texts, not `this`, so the sign-in does
    // not depend on the page, which the router may remove meanwhile.
    runDetached(
        lcAuth, "signing in", [&cubit = cubit(), email = m_email->text().trimmed(), password = m_password->text()] {
            return cubit.loginAsync(email, password);
        });
}

void LoginController::consumeImpersonation(const QString& code)
{
    runDetached(lcAuth, "exchanging an impersonation code", [this, code] { return consumeImpersonationCode(code); });
}

QCoro::Task<> LoginController::consumeImpersonationCode(QString code)
{
    if (m_impersonationConsumed) {
        co_return;
    }
    // Set before the empty test, so a blank code such as "  " uses up the page's single attempt as
    // well.
    m_impersonationConsumed = true;
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) {
        co_return;
    }
    const auto request = m_requests.supersede();
    setExchanging(true);
    expectAnswer();
    co_await cubit().exchangeImpersonationAsync(trimmed);
    // A successful exchange can make the router drop this page during the wait; the ticket keeps
    // the lines below from touching a destroyed controller.
    if (!request.live()) {
        co_return;
    }
    setExchanging(false);
    if (cubit().state().is<AuthError>()) {
        // The same page without the code, so a reload never tries it again.
        navigator().go(Routes::login());
    }
}

void LoginController::setExchanging(bool exchanging)
{
    // Notifies only on a real change.
    if (exchanging != m_exchanging) {
        m_exchanging = exchanging;
        emit exchangingChanged();
    }
}
