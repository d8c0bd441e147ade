#pragma once

#include "features/auth/presentation/auth_page_controller.h"

#include <QtQml/qqmlregistration.h>

class FormField;

// The reset-password page's logic: checks the new password against the reset rules,
// sends it with the token the route carried (empty when the link had none), goes to
// sign-in on success and keeps an error for the page's banner until the next attempt.
class ResetPasswordController : public AuthPageController {
    Q_OBJECT
    QML_ELEMENT
    // The route's `token` parameter; set by the page.
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(FormField* newPassword READ newPassword CONSTANT)
    Q_PROPERTY(FormField* confirmation READ confirmation CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)
    // The banner's text in the page's language; empty while no banner shows.
    Q_PROPERTY(QString bannerMessage READ bannerMessage NOTIFY progressChanged)

public:
    explicit ResetPasswordController(QObject* parent = nullptr);
    ResetPasswordController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent = nullptr);

    const QString& token() const { return m_token; }
    void setToken(const QString& token);
    FormField* newPassword() const { return m_newPassword; }
    FormField* confirmation() const { return m_confirmation; }
    bool loading() const { return m_loading; }
    const QString& bannerMessage() const { return m_bannerMessage; }

    // Sends the new password as typed, unless a check fails or a reset is under way.
    Q_INVOKABLE void submit();

signals:
    void tokenChanged();
    void progressChanged();

protected:
    void onAuthState(const AuthState& state) override;

private:
    QString m_token;
    FormField* m_newPassword;
    FormField* m_confirmation;
    bool m_loading = false;
    QString m_bannerMessage;
};
