#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AuthCubit;
class AuthState;
class PageNavigator;

// What the controllers of the signed-out pages share: the app-wide account holder,
// whether an account operation is running (the pages' main buttons are disabled and
// show a spinner meanwhile), the failure text a controller hands its page for the
// snack bar, and the navigator it asks to be taken elsewhere.
class AuthPageController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool authBusy READ authBusy NOTIFY authBusyChanged)

public:
    bool authBusy() const;

signals:
    void authBusyChanged();
    // A failure, already in the page's language, for the snack bar.
    void failed(const QString& message);

protected:
    AuthPageController(AuthCubit& cubit, PageNavigator& navigator, QObject* parent);

    AuthCubit& cubit() const { return m_cubit; }
    PageNavigator& navigator() const { return m_navigator; }
    // An account error's text in the page's language.
    QString resolveAuthError(const QString& message) const;
    // The page starts an account operation: the next outcome the holder publishes is
    // this page's answer.
    void expectAnswer() { m_expectingAnswer = true; }
    // The outcome of this page's own operation. Pages lower in the stack stay alive
    // but do not hear the answers of the page above them, so an error shows once.
    // By default an account error becomes the snack bar's failure.
    virtual void onAuthState(const AuthState& state);

private:
    AuthCubit& m_cubit;
    PageNavigator& m_navigator;
    bool m_authBusy = false;
    bool m_expectingAnswer = false;
};
