#pragma once

// The profile pages as the app shows them: the real service graph over the fake cloud
// and an in-memory keychain holding a signed-in session without a chosen profile, so
// the router stands on "/profiles"; the page drawn in a window of a layout tier.

#include "core/router/app_router.h"
#include "features/auth/auth_fixture.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "linux_platform_services.h"
#include "profile_json.h"
#include "support/app_graph.h"
#include "support/await.h"
#include "support/gallery_window.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <memory>
#include <optional>

namespace tavrin::test {

struct ProfilePagesFixture : AppGraph {
    // Mutable: looking items up does not change what the window shows.
    mutable std::optional<GalleryWindow> gallery;

    explicit ProfilePagesFixture(const QJsonArray& profiles)
    {
        store.set("access_token", "stored-access");
        store.set("refresh_token", "stored-refresh");
        store.set("user_id", "u1");
        store.set("email", "viewer@example.com");
        cloud.on("POST", "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "access-2"}, {"refreshToken", "refresh-2"}}));
        cloud.on("GET", "/profiles", FakeResponse::json(profiles));
        // The account has its IPTV source, so a chosen profile goes on to the home page.
        cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{playlistJson("pl-1", true)}));
        build(linuxPlatformServices());
        await(root().authCubit().checkAuthStatusAsync());
        cloud.clearRequests();
        gallery.emplace();
    }

    ~ProfilePagesFixture() { gallery.reset(); }

    // Shows the selection page as the main window holds it (inside the TV shell, with the
    // app's dialog and notice hosts) in `tier`.
    bool show(GalleryTier tier, const QString& language = QStringLiteral("en"))
    {
        return gallery->load(tier, language,
            "TvShell { anchors.fill: parent; focus: true; router: AppRouter\n"
            "    ProfileSelectionScreen { anchors.fill: parent; focus: true } }\n"
            "ConfirmDialogHost {}\nNoticeHost {}");
    }

    QQuickWindow* window() const { return gallery->fixture().window(); }
    QQuickItem* item(const QString& name) const { return gallery->fixture().item(name); }
    QList<QQuickItem*> all(const QString& name) const { return itemsNamed(window(), name); }
    QList<QQuickItem*> shown(const QString& name) const
    {
        QList<QQuickItem*> visible;
        for (QQuickItem* item : all(name)) {
            if (item->isVisible()) {
                visible.append(item);
            }
        }
        return visible;
    }
    // The one visible item with that name, or null.
    QQuickItem* visible(const QString& name) const
    {
        const QList<QQuickItem*> items = shown(name);
        return items.size() == 1 ? items.first() : nullptr;
    }
    QString focusedName() const { return gallery->fixture().focusedName(); }
    QString location() const { return root().router().location(); }

    // Scrolls the views around `item` until it is in the window, as the viewer would.
    void scrollTo(QQuickItem* item) const
    {
        for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
            if (!view->inherits("QQuickFlickable")) {
                continue;
            }
            const qreal top = item->mapToItem(view, QPointF(0, 0)).y();
            const qreal contentY = view->property("contentY").toReal();
            if (top < 0 || top + item->height() > view->height()) {
                view->setProperty("contentY", contentY + top - (view->height() - item->height()) / 2);
            }
        }
    }

    // Waits until the window has laid out what changed, as it has by the time a viewer
    // can act on it.
    void settle() const { QQuickTest::qWaitForPolish(window()); }

    void click(QQuickItem* item) const
    {
        QVERIFY(item);
        settle();
        scrollTo(item);
        tavrin::test::clickCentre(window(), item);
    }
    void key(Qt::Key key) const
    {
        settle();
        QTest::keyClick(window(), key);
    }
    void type(const QString& text) const
    {
        settle();
        for (const QChar character : text) {
            QTest::keyClick(window(), character.toLatin1());
        }
    }
};

} // namespace tavrin::test
