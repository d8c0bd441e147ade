#include "core/widgets/profile_switch_entry.h"

#include "core/router/app_router.h"
#include "core/state/qml_singleton_instance.h"

#include <QCoreApplication>
#include <QJSEngine>

ProfileSwitchEntry& ProfileSwitchEntry::instance()
{
    static ProfileSwitchEntry* entry = new ProfileSwitchEntry(qApp);
    return *entry;
}

ProfileSwitchEntry* ProfileSwitchEntry::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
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
        router->go(QStringLiteral("/profiles"));
    }
}
