#pragma once

#include "core/state/await_guard.h"
#include "features/auth/presentation/auth_page_controller.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

class AuthRepository;
class FormField;

// The forgotten-password page's logic: asks the cloud for a reset e-mail and then
// switches, once, to the check-your-mail view, which names the address as it was
// typed. Errors become a snack bar and the form can be sent again.
//
// A signed-in viewer reaches the page through "Change Password"; their request goes to
// the repository directly, so the account state stays signed in (through the account
// holder it would be replaced by the request's outcome, and the app would no longer
// know the viewer is signed in).
class ForgotPasswordController : public AuthPageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField* email READ email CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)
    Q_PROPERTY(bool emailSent READ emailSent NOTIFY progressChanged)
    // "We've sent a password reset link to …" with the typed address.
    Q_PROPERTY(QString sentToText READ sentToText NOTIFY progressChanged)

public:
    explicit ForgotPasswordController(QObject* parent = nullptr);
    ForgotPasswordController(
        AuthCubit& cubit, AuthRepository& repository, PageNavigator& navigator, QObject* parent = nullptr);

    FormField* email() const { return m_email; }
    bool loading() const { return m_loading; }
    bool emailSent() const { return m_emailSent; }
    QString sentToText() const;

    // Sends the request with the e-mail trimmed, unless the check fails or one is
    // already under way.
    Q_INVOKABLE void submit();
    QCoro::Task<> submitRequest();

signals:
    void progressChanged();

protected:
    void onAuthState(const AuthState& state) override;

private:
    AuthRepository& m_repository;
    FormField* m_email;
    bool m_loading = false;
    bool m_emailSent = false;
    AwaitGuard m_requests;
};
