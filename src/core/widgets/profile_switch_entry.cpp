/*
 * Routes a profile switch: closes the current page if one can be popped, emits requested(), then
 * hands over to the confirmation. Without a confirmation the router goes straight to the picker;
 * without a router either, only the signal is sent.
 */
#include "core/widgets/profile_switch_entry.h"

#include "core/router/app_router.h"
#include "core/router/routes.h"
#include "core/state/qml_singleton_instance.h"

#include <QJSEngine>

ProfileSwitchEntry* ProfileSwitchEntry::create(QQmlEngine* qml, QJSEngine* js)
{
    return QmlSingletonInstance<ProfileSwitchEntry>::createOrOwn(
        qml, js, [](QQmlEngine* engine) { return new ProfileSwitchEntry(engine); });
}

void ProfileSwitchEntry::switchProfile()
{
    AppRouter* router = QmlSingletonInstance<AppRouter>::get();
    if (router && router->canPop()) {
        router->popPage();
    }
    emit requested();
    if (m_confirmation) {
        m_confirmation->confirmSwitchProfile();
    } else if (router) {
        router->go(Routes::profileSelection());
    }
}
