#pragma once

#include "core/router/app_router.h"
#include "support/app_window.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

// The whole app, signed in on this installation ("install-1"), with the account's
// devices in the fake cloud: this one, a TV added long ago and a phone added 10 days ago.
struct DevicesApp : tavrin::test::AppWindow {
    DevicesApp()
    {
        storeSignedIn(false);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        devices = QJsonArray{
            device("desk", "install-1", "Study Linux", "linux", now.addDays(-90), now.addSecs(-30)),
            device("tv/1", "install-2", "Living room", "firetv", now.addDays(-60), now.addSecs(-3 * 3600)),
            device("phone", "install-3", "Unknown Device", "android", now.addDays(-10).addSecs(-600), now.addDays(-2)),
        };
        cloud.on("GET", "/devices",
            [this](const tavrin::test::RecordedRequest&) { return tavrin::test::FakeResponse::json(devices); });
    }

    static QJsonObject device(const QString& id, const QString& installation, const QString& name,
        const QString& platform, const QDateTime& created, const QDateTime& active)
    {
        return QJsonObject{{"id", id}, {"installationId", installation}, {"name", name}, {"platform", platform},
            {"createdAt", created.toString(Qt::ISODateWithMs)}, {"lastActiveAt", active.toString(Qt::ISODateWithMs)}};
    }

    // Starts the app and opens the devices page once the list is shown.
    bool open(QSize size = {1280, 800}, const QString& language = QStringLiteral("en"), bool tv = false)
    {
        if (!start(size, language, tv)) {
            return false;
        }
        // Reached from the settings page, as the viewer reaches it.
        router().go(QStringLiteral("/settings"));
        if (!QTest::qWaitFor([this] { return shown(QStringLiteral("settingsScreen")) != nullptr; }, 10000)) {
            return false;
        }
        // The viewer is on the settings page's devices row as it opens the page.
        shown(tv ? QStringLiteral("tvDevicesRow") : QStringLiteral("devicesRow"))->forceActiveFocus(Qt::TabFocusReason);
        router().push(QStringLiteral("/settings/devices"));
        return QTest::qWaitFor([this] { return shown("deviceCard_desk") != nullptr; }, 10000);
    }

    QString textOf(const QString& name) const
    {
        QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    QJsonArray devices;
};
