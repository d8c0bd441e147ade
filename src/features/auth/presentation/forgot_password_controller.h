#pragma once

#include "features/auth/presentation/auth_page_controller.h"

#include <QtQml/qqmlregistration.h>

class FormField;

// The forgotten-password page's logic: asks the cloud for a reset e-mail and then
// switches, once, to the check-your-mail view, which names the address as it was
// typed. Errors become a snack bar and the form can be sent again.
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
    explicit ForgotPasswordController(AuthCubit& cubit, QObject* parent = nullptr);

    FormField* email() const { return m_email; }
    bool loading() const { return m_loading; }
    bool emailSent() const { return m_emailSent; }
    QString sentToText() const;

    // Sends the request with the e-mail trimmed, unless the check fails or one is
    // already under way.
    Q_INVOKABLE void submit();

signals:
    void progressChanged();

protected:
    void onAuthState(const AuthState& state) override;

private:
    FormField* m_email;
    bool m_loading = false;
    bool m_emailSent = false;
};
