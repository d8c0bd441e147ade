#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The way to the profile picker that the account screens provide: asks for
// confirmation, clears the chosen profile and shows the picker (with the PIN where one
// is needed).
class ProfileSwitchConfirmation {
public:
    virtual ~ProfileSwitchConfirmation() = default;
    virtual void confirmSwitchProfile() = 0;
};

// Where views that offer "Switch Profile" send the viewer, readable from QML as
// `ProfileSwitch`. The service graph owns the app's one and gives it the account
// screens' confirmation; without one (a view under test) it closes the current page
// and goes to the profile picker directly.
class ProfileSwitchEntry : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfileSwitch)
    QML_SINGLETON

public:
    // Not default-constructible, so QML takes the graph's instance from `create`.
    explicit ProfileSwitchEntry(QObject* parent)
        : QObject(parent)
    { }

    // QML reaches the service graph's instance; an engine without a graph gets one of
    // its own, without a confirmation.
    static ProfileSwitchEntry* create(QQmlEngine* qml, QJSEngine* js);

    void setConfirmation(ProfileSwitchConfirmation* confirmation) { m_confirmation = confirmation; }
    Q_INVOKABLE void switchProfile();

signals:
    // Asked for a switch (after the page was closed).
    void requested();

private:
    ProfileSwitchConfirmation* m_confirmation = nullptr;
};
