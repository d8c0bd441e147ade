#pragma once

#include "core/router/app_router.h"
#include "support/app_window.h"

#include <QQuickItem>
#include <QTest>

// The whole app signed in, with a settings page opened.
struct SettingsApp : tavrin::test::AppWindow {
    SettingsApp() { storeSignedIn(false); }

    // Starts the app and opens `location` once `marker` is shown there.
    bool open(const QString& location, const QString& marker, QSize size = {1280, 800},
        const QString& language = QStringLiteral("en"), bool tv = false)
    {
        if (!start(size, language, tv)) {
            return false;
        }
        router().go(location);
        return QTest::qWaitFor([this, marker] { return shown(marker) != nullptr; }, 10000);
    }

    bool switchValue(const QString& row) const
    {
        QQuickItem* item = shown(row);
        return item && item->property("value").toBool();
    }
};
