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

    // Scrolls the page's list until `item` shows, as a viewer would before clicking it,
    // and waits until it stays there while the sections above finish loading.
    QQuickItem* revealed(QQuickItem* item) const
    {
        QQuickItem* scroller = item ? item->parentItem() : nullptr;
        while (scroller && !scroller->inherits("QQuickFlickable")) {
            scroller = scroller->parentItem();
        }
        if (!scroller) {
            return item;
        }
        auto* content = scroller->property("contentItem").value<QQuickItem*>();
        const auto inView = [&] {
            const qreal y = item->mapToItem(scroller, QPointF()).y();
            return y >= 0 && y + item->height() <= scroller->height();
        };
        const auto place = [&] {
            const qreal top = item->mapToItem(content, QPointF()).y();
            const qreal room = scroller->property("contentHeight").toReal() - scroller->height();
            scroller->setProperty("contentY", qBound(0.0, top - scroller->height() / 3, qMax(0.0, room)));
        };
        bool wasInView = false;
        const bool settled = QTest::qWaitFor(
            [&] {
                const bool stays = wasInView && inView();
                wasInView = inView();
                if (!wasInView) {
                    place();
                }
                return stays;
            },
            10000);
        return settled ? item : nullptr;
    }

    bool switchValue(const QString& row) const
    {
        QQuickItem* item = shown(row);
        return item && item->property("value").toBool();
    }
};
