/*
 * Runs the whole app in one window for a test, from a prepared sign-in to key presses, clicks and
 * pictures. The store helpers fill `store` and register the cloud's renewal answer, so they have
 * to run before start(), which builds the graph over them, applies the language and only then
 * loads the window. From then on look-ups and input go through the fixture's window, while the
 * location and the notice are read from the graph's services.
 */
#include "support/app_window.h"

#include "app/app_shell_metrics.h"
#include "core/l10n/messages.h"
#include "core/router/app_router.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "core/widgets/notice_service.h"
#include "support/await.h"
#include "support/fake_platform_services.h"
#include "support/gallery_window.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace tavrin::test {

AppWindow::AppWindow() = default;

// The fixture is a member here and the graph belongs to the base class, so the fixture is
// destroyed before ~AppGraph() disposes of the services.
AppWindow::~AppWindow() = default;

void AppWindow::storeSignedIn(bool kidsProfile, bool serverConnected)
{
    namespace keys = SecureStorageKeys;
    store.set(keys::accessToken, QStringLiteral("access-old"));
    store.set(keys::refreshToken, QStringLiteral("refresh-old"));
    store.set(keys::userId, QStringLiteral("user-1"));
    store.set(keys::email, QStringLiteral("viewer@example.com"));
    store.set(keys::installationId, QStringLiteral("install-1"));
    store.set(keys::profileId, QStringLiteral("profile-1"));
    store.set(keys::profileName, QStringLiteral("Dana"));
    store.set(keys::profileIsKids, kidsProfile ? QStringLiteral("true") : QStringLiteral("false"));
    // When false the key is left out, not written as "false"; a value stored earlier stays.
    if (serverConnected) {
        store.set(keys::serverConnected, QStringLiteral("true"));
    }
    // The renewed tokens differ from the stored ones, so a request carrying access-2 shows that
    // the renewal took place.
    const QJsonObject renewed{
        {QStringLiteral("accessToken"), QStringLiteral("access-2")},
        {QStringLiteral("refreshToken"), QStringLiteral("refresh-2")},
        {QStringLiteral("user"),
            QJsonObject{{QStringLiteral("id"), QStringLiteral("user-1")},
                {QStringLiteral("email"), QStringLiteral("viewer@example.com")}}},
    };
    // This replaces an earlier answer for the same path, so a test that wants the renewal to fail
    // registers its own answer after this call.
    cloud.on("POST", "/auth/refresh", FakeResponse::json(renewed));
}

void AppWindow::storeKidsProfileUnderLock(const QString& pin)
{
    storeSignedIn(true);
    store.set(SecureStorageKeys::parentalLockEnabled, QStringLiteral("true"));
    store.set(SecureStorageKeys::parentalLockPin, pin);
}

bool AppWindow::start(QSize size, const QString& language, bool tv)
{
    // `tv` becomes a filled optional, so false turns the TV layout off instead of leaving it
    // alone.
    build(fakePlatformServices(), tv);
    // As picking a language in the settings does: the texts and the direction follow it.
    root().messages().setPickedLanguage(language);
    // The mirroring in the QML below is bound to AppShellMetrics, so it needs the same language as
    // the texts.
    root().shellMetrics().setPickedLanguage(language);
    // Focus is set on both the shell and the router view, so that keys sent to the window are
    // passed down to the pages.
    const QByteArray qml = "import QtQuick\nimport QtQuick.Window\nimport Tavrin\n"
                           "Window {\n    id: appWindow\n    width: "
        + QByteArray::number(size.width()) + "\n    height: " + QByteArray::number(size.height())
        + "\n    color: AppTheme.navy\n"
          "    Component.onCompleted: TavrinLayoutMetrics.window = appWindow\n"
          "    LayoutMirroring.enabled: AppShellMetrics.rightToLeft\n"
          "    LayoutMirroring.childrenInherit: true\n"
          "    TvShell {\n        anchors.fill: parent\n        focus: true\n        router: AppRouter\n"
          "        RouterView {\n            anchors.fill: parent\n            focus: true\n        }\n    }\n"
          "    ConfirmDialogHost {}\n    ParentalPinDialogHost {}\n    NoticeHost {}\n}\n";
    if (!m_fixture.load(qml)) {
        return false;
    }
    // The splash page checks the stored sign-in and the router moves on.
    return QTest::qWaitFor([this] { return location() != QLatin1String("/"); }, 10000);
}

AppRouter& AppWindow::router() const
{
    return root().router();
}

QQuickItem* AppWindow::shown(const QString& objectName) const
{
    // Several live pages can hold an item of the same name; the first one on screen wins, and null
    // means none is.
    for (QQuickItem* item : itemsNamed(window(), objectName)) {
        if (shownOnScreen(item)) {
            return item;
        }
    }
    return nullptr;
}

QString AppWindow::location() const
{
    return root().router().location();
}

QString AppWindow::notice() const
{
    const NoticeService& notices = root().noticeService();
    return notices.showing() ? notices.current() : QString();
}

QString AppWindow::capture(const QString& page, const QString& tier, const QString& language)
{
    QTest::qWait(400); // focus growth and fades come to rest
    const QImage shot = window()->grabWindow();
    QDir().mkpath(GalleryWindow::screenshotDir());
    // For example, "settings", "wide" and "ar" give settings-wide-ar.png; a second capture with
    // the same three overwrites the first.
    const QString path = GalleryWindow::screenshotDir() + QLatin1Char('/') + page + QLatin1Char('-') + tier
        + QLatin1Char('-') + language + QStringLiteral(".png");
    return shot.save(path) ? path : QString();
}

void AppWindow::type(const QString& text)
{
    for (const QChar character : text) {
        // toLatin1() gives 0 for characters beyond Latin-1, so Arabic text cannot be typed this
        // way.
        QTest::keyClick(window(), character.toLatin1());
    }
}

void AppWindow::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
}

void AppWindow::click(QQuickItem* item)
{
    clickCentre(window(), item);
}

} // namespace tavrin::test
