/*
 * Checks both fields together and hands the PIN out by signal, storing nothing.
 */
#include "features/parental/presentation/set_parental_pin_dialog_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/widgets/forms/form_field.h"
#include "features/parental/parental_pin_rules.h"

SetParentalPinDialogController::SetParentalPinDialogController(QObject* parent)
    : QObject(parent)
    , m_newPin(new FormField(this))
    , m_confirmation(new FormField(this))
{ }

void SetParentalPinDialogController::save()
{
    const auto problem = ParentalPinRules::newPin(m_newPin->text(), m_confirmation->text(), AppLocalizations::of(this));
    if (m_confirmation->check(problem)) {
        // The rule judged trimmed text while the field may still hold " 1234 ", so the PIN is
        // trimmed again.
        emit saved(m_newPin->text().trimmed());
    }
}
