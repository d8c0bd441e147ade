#pragma once

#include "features/onboarding/presentation/onboarding_controller.h"

#include <QtQml/qqmlregistration.h>

class FormField;

// The server-code page's logic. The code only has to be typed: no service takes such
// codes, so it is neither sent nor stored, and any code finishes the set-up.
class ServerCodeEntryController : public OnboardingController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FormField* code READ code CONSTANT)

public:
    explicit ServerCodeEntryController(QObject* parent = nullptr);
    ServerCodeEntryController(SessionSteps& session, PageNavigator& navigator, QObject* parent = nullptr);

    FormField* code() const { return m_code; }

    Q_INVOKABLE void submit();
    QCoro::Task<> submitCode();

private:
    FormField* m_code;
};
