/*
 * Runs the two confirmed account flows, switching the profile and signing out, as coroutines
 * started detached, so the calls from QML return at once. Each flow suspends on a service or a
 * dialog and then checks a guarded pointer before it touches its members again, because the page
 * may have destroyed the object meanwhile. When switching, the lock check and the PIN come before
 * the question, so the viewer is asked to confirm only once the lock has let them through.
 */
#include "features/auth/presentation/widgets/account_actions.h"

#include "core/l10n/app_localizations.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/viewer_prompts.h"
#include "features/auth/auth_logging.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/parental/parental_lock_service.h"
#include "features/parental/parental_pin_prompt.h"

#include <QPointer>

AccountActions::AccountActions(QObject* parent)
    : AccountActions(ServiceOffer<AuthCubit>::get(), ServiceOffer<ParentalLockService>::get(),
        ServiceOffer<ViewerPrompts>::get(), ServiceOffer<ParentalPinPrompt>::get(), parent)
{ }

// The four services are kept as references and not owned, so they must outlive this object.
AccountActions::AccountActions(
    AuthCubit& cubit, ParentalLockService& lock, ViewerPrompts& prompts, ParentalPinPrompt& pinPrompt, QObject* parent)
    : QObject(parent)
    , m_cubit(cubit)
    , m_lock(lock)
    , m_prompts(prompts)
    , m_pinPrompt(pinPrompt)
{ }

void AccountActions::confirmSwitchProfile()
{
    runDetached(lcAuth, "switching the profile", [this] { return switchProfileAfterConfirmation(); });
}

QCoro::Task<> AccountActions::switchProfileAfterConfirmation()
{
    // Taken before the first co_await: after a resume `this` may dangle, and this local in the
    // coroutine frame is what can still tell.
    const QPointer<AccountActions> self(this);
    const bool blocked = co_await m_lock.shouldBlock();
    if (!self) {
        co_return;
    }
    if (blocked) {
        const bool unlocked = co_await m_pinPrompt.showPinDialog();
        if (!self || !unlocked) {
            co_return;
        }
    }
    const AppLocalizations l10n = AppLocalizations::of(this);
    ConfirmRequest request{
        l10n.confirmSwitchTitle(), l10n.confirmSwitchBody(), l10n.switchAction(), l10n.cancel(), false};
    const std::optional<bool> answer = co_await m_prompts.confirm(std::move(request));
    // An optional compared with true: nullopt differs from true just as false does, so a dialog
    // that gives no answer also ends the flow.
    if (!self || answer != true) {
        co_return;
    }
    // The last step: no member is read after this await, so self is not checked again.
    co_await m_cubit.switchProfileAsync();
}

void AccountActions::showSignOutConfirmationDialog()
{
    runDetached(lcAuth, "signing out", [this] { return signOutAfterConfirmation(); });
}

QCoro::Task<> AccountActions::signOutAfterConfirmation()
{
    const QPointer<AccountActions> self(this);
    const AppLocalizations l10n = AppLocalizations::of(this);
    ConfirmRequest request{l10n.signOutQuestion(), l10n.signOutConfirm(), l10n.signOut(), l10n.cancel(), true};
    const std::optional<bool> answer = co_await m_prompts.confirm(std::move(request));
    if (!self || answer != true) {
        co_return;
    }
    // The sign-out belongs to the account, not to the page: it runs on when the page goes.
    runDetached(lcAuth, "signing out", [&cubit = m_cubit] { return cubit.logoutAsync(); });
}
