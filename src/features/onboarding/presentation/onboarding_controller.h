#pragma once

#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PageNavigator;
class SessionSteps;

// The connection-mode page's logic, and what the other onboarding pages share with
// it: each ends by marking the account as connected to a server and going home.
class OnboardingController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OnboardingController(QObject* parent = nullptr);
    OnboardingController(SessionSteps& session, PageNavigator& navigator, QObject* parent = nullptr);

    // "Skip for now".
    Q_INVOKABLE void skip();
    QCoro::Task<> skipSetup();

protected:
    // Marks the account as connected, then goes home unless the page has gone or a
    // newer request took over.
    QCoro::Task<> finishSetup(AwaitGuard::Ticket request);

    // A newer request supersedes the older.
    AwaitGuard m_requests;

private:
    SessionSteps& m_session;
    PageNavigator& m_navigator;
};
