#pragma once

#include "core/state/await_guard.h"
#include "features/auth/presentation/auth_page_controller.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

class FormField;

// The sign-in page's logic: checks the form, signs in through the account holder,
// shows every account error as a snack bar (the fields keep what was typed) and
// exchanges an impersonation code carried by the route, once per page.
class LoginController : public AuthPageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField* email READ email CONSTANT)
    Q_PROPERTY(FormField* password READ password CONSTANT)
    // An impersonation code is being exchanged: the page dims itself meanwhile.
    Q_PROPERTY(bool exchanging READ exchanging NOTIFY exchangingChanged)

public:
    explicit LoginController(QObject* parent = nullptr);
    LoginController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent = nullptr);

    FormField* email() const { return m_email; }
    FormField* password() const { return m_password; }
    bool exchanging() const { return m_exchanging; }

    // Checks the form and, when it passes and no account operation runs, signs in with
    // the e-mail trimmed and the password as typed. The sign-in is not awaited: the
    // router leaves the page on success, an error arrives as a published state.
    Q_INVOKABLE void submit();
    // The route's `impersonate` parameter (empty when absent), run after the first
    // frame; only the first call of a page counts.
    Q_INVOKABLE void consumeImpersonation(const QString& code);
    // The same, awaitable.
    QCoro::Task<> consumeImpersonationCode(QString code);

signals:
    void exchangingChanged();

private:
    void setExchanging(bool exchanging);

    FormField* m_email;
    FormField* m_password;
    bool m_exchanging = false;
    bool m_impersonationConsumed = false;
    AwaitGuard m_requests;
};
