#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AuthCubit;

// The splash page's one job: once it has been shown, ask the authentication state
// holder to check the stored session; the redirect then moves the viewer on. When the
// keychain could not give the session, the page says so and offers to try again.
class SplashController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sessionUnreadable READ isSessionUnreadable NOTIFY sessionUnreadableChanged)

public:
    explicit SplashController(QObject* parent = nullptr);

    Q_INVOKABLE void checkSession();
    bool isSessionUnreadable() const { return m_sessionUnreadable; }

signals:
    void sessionUnreadableChanged();

private:
    void follow();

    QPointer<AuthCubit> m_cubit;
    bool m_sessionUnreadable = false;
};
