/*
 * Takes the unlock dialog from a typed PIN to its answer. A press checks the input and starts a
 * detached task, which asks the lock service and then either signals success or puts an error on
 * the field. The checking flag spans the wait and keeps a second attempt out.
 */
#include "features/parental/presentation/parental_pin_dialog_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
#include "features/parental/parental_lock_service.h"
#include "features/parental/parental_pin_rules.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcParental, "tavrin.parental")

ParentalPinDialogController::ParentalPinDialogController(QObject* parent)
    : ParentalPinDialogController(ServiceOffer<ParentalLockService>::get(), parent)
{ }

ParentalPinDialogController::ParentalPinDialogController(ParentalLockService& lock, QObject* parent)
    : QObject(parent)
    , m_lock(lock)
    , m_pin(new FormField(this))
{ }

void ParentalPinDialogController::unlock()
{
    // The flag is tested first, so a press during a running check leaves the field's error as it
    // is.
    if (m_checking || !m_pin->check(ParentalPinRules::unlockInput(m_pin->text(), AppLocalizations::of(this)))) {
        return;
    }
    // The task gets its own copy of the PIN, so typing during the wait does not change what is
    // compared.
    runDetached(lcParental, "checking the parental PIN", [this, pin = m_pin->text()] { return verify(pin); });
}

QCoro::Task<> ParentalPinDialogController::verify(QString pin)
{
    const auto request = m_requests.supersede();
    setChecking(true);
    // Stays false when the read throws, so that case ends like a wrong PIN.
    bool matches = false;
    try {
        matches = co_await m_lock.verifyPin(pin);
    } catch (const std::exception& error) {
        // An unreadable keychain unlocks nothing.
        qCWarning(lcParental) << "The parental PIN could not be read:" << error.what();
    }
    if (!request.live()) {
        co_return;
    }
    if (matches) {
        // The checking flag stays set here, so further presses do nothing while the dialog closes.
        emit unlocked();
        co_return;
    }
    setChecking(false);
    m_pin->check(AppLocalizations::of(this).incorrectPin());
    m_pin->setText(QString());
}

void ParentalPinDialogController::setChecking(bool checking)
{
    if (checking != m_checking) {
        m_checking = checking;
        emit checkingChanged();
    }
}
