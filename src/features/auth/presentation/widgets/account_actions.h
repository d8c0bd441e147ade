#pragma once

#include "core/widgets/profile_switch_entry.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class AuthCubit;
class ParentalLockService;
class ParentalPinPrompt;
class ViewerPrompts;

// The account's two confirmations, for the page that offers them (app bars, the top
// navigation, onboarding, the kids-blocked overlay, the profile picker, settings).
// The page creates one; a flow stops quietly at its next step once the page is gone.
class AccountActions : public QObject, public ProfileSwitchConfirmation {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AccountActions(QObject* parent = nullptr);
    AccountActions(AuthCubit& cubit, ParentalLockService& lock, ViewerPrompts& prompts, ParentalPinPrompt& pinPrompt,
        QObject* parent = nullptr);

    // Back to the profile picker after a confirmation; leaving a kids profile under the
    // parental lock asks for the parental PIN first, and a wrong or cancelled PIN ends
    // the flow with the profile still chosen.
    Q_INVOKABLE void confirmSwitchProfile() override;
    QCoro::Task<> switchProfileAfterConfirmation();
    // Signs out after a confirmation (red confirm button). Returns at once.
    Q_INVOKABLE void showSignOutConfirmationDialog();
    QCoro::Task<> signOutAfterConfirmation();

private:
    AuthCubit& m_cubit;
    ParentalLockService& m_lock;
    ViewerPrompts& m_prompts;
    ParentalPinPrompt& m_pinPrompt;
};
