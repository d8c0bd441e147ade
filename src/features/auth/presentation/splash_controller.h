#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The splash page's one job: once it has been shown, ask the authentication state
// holder to check the stored session; the redirect then moves the viewer on.
class SplashController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SplashController(QObject* parent = nullptr);

    Q_INVOKABLE void checkSession();
};
