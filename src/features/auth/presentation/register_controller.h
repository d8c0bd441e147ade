#pragma once

#include "features/auth/presentation/auth_page_controller.h"

#include <QtQml/qqmlregistration.h>

class FormField;

// The registration page's logic: checks the form and creates the account through the
// account holder; every account error becomes a snack bar and the fields keep what
// was typed. On success the router moves on to the profile picker.
class RegisterController : public AuthPageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField* email READ email CONSTANT)
    Q_PROPERTY(FormField* password READ password CONSTANT)
    Q_PROPERTY(FormField* confirmation READ confirmation CONSTANT)

public:
    explicit RegisterController(QObject* parent = nullptr);
    RegisterController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent = nullptr);

    FormField* email() const { return m_email; }
    FormField* password() const { return m_password; }
    FormField* confirmation() const { return m_confirmation; }

    // Registers with the e-mail trimmed and both passwords exactly as typed, unless a
    // check fails or an account operation runs. Not awaited.
    Q_INVOKABLE void submit();

private:
    FormField* m_email;
    FormField* m_password;
    FormField* m_confirmation;
};
