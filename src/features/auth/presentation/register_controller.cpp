/*
 * Checks the three registration fields together and, when they pass and no account operation runs,
 * starts a detached registration on the account holder. The outcome comes back as a published
 * state, which the base class turns into failed() if it is an error.
 */
#include "features/auth/presentation/register_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
#include "features/auth/auth_logging.h"
#include "features/auth/domain/auth_form_rules.h"
#include "features/auth/presentation/cubit/auth_cubit.h"

RegisterController::RegisterController(QObject* parent)
    : RegisterController(ServiceOffer<AuthCubit>::get(), ServiceOffer<PageNavigator>::get(), parent)
{ }

RegisterController::RegisterController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent)
    : AuthPageController(cubit, navigator, parent)
    , m_email(new FormField(this))
    , m_password(new FormField(this))
    , m_confirmation(new FormField(this))
{ }

void RegisterController::submit()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const bool formPasses = FormField::checkAll({
        {m_email, AuthFormRules::email(m_email->text(), l10n)},
        {m_password, AuthFormRules::newAccountPassword(m_password->text(), l10n)},
        {m_confirmation, AuthFormRules::confirmation(m_confirmation->text(), m_password->text(), l10n)},
    });
    if (!formPasses || authBusy()) {
        return;
    }
    // Raised only once the attempt is certain to start; raised earlier, a refused submit would
    // leave the page claiming the outcome of someone else's operation.
    expectAnswer();
    // Captures no `this`, so the registration can outlast the page; the account holder must
    // outlive the task.
    runDetached(lcAuth, "registering",
        [&cubit = cubit(), email = m_email->text().trimmed(), password = m_password->text(),
            confirmation = m_confirmation->text()] {
            return cubit.registerAccountAsync(email, password, confirmation);
        });
}
