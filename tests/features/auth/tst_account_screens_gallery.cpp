// Pictures of the sign-in, registration, password, onboarding pages and the parental
// PIN dialogs in the phone, wide and TV layouts, in English and Arabic, written under
// <build>/screenshots for a person to look at.

#include "core/router/app_router.h"
#include "features/auth/presentation/widgets/account_actions.h"
#include "features/parental/presentation/parental_pin_dialogs.h"
#include "support/app_window.h"
#include "support/gallery_window.h"

#include <QCoroTask>
#include <QFileInfo>
#include <QJsonArray>
#include <QQuickItem>
#include <QTest>
#include <optional>

using namespace tavrin::test;

namespace {

// What is stored before the app starts. SignedOut adds nothing to the store, while the other two
// prepare a session that leads to their pages or dialogs.
enum class Start { SignedOut, Onboarding, KidsUnderLock };

// One page or dialog to picture. The location is a route for pages, but with KidsUnderLock it is a
// plain word, "unlock" or "set", that picks the dialog to open over the home page.
struct Shot {
    const char* name;
    Start start;
    const char* location;
    // The signed-out pages have no TV form: the router sends TV viewers to pairing.
    bool onTv;
};

const Shot shots[] = {
    {"login", Start::SignedOut, "/login", false},
    {"register", Start::SignedOut, "/register", false},
    {"forgot-password", Start::SignedOut, "/forgot-password", false},
    {"reset-password", Start::SignedOut, "/reset-password", false},
    {"connect-server", Start::Onboarding, "/connect-server", true},
    {"connect-server-code", Start::Onboarding, "/connect-server-code", true},
    {"connect-server-manual", Start::Onboarding, "/connect-server-manual", true},
    {"parental-pin-dialog", Start::KidsUnderLock, "unlock", true},
    {"set-parental-pin-dialog", Start::KidsUnderLock, "set", true},
};

} // namespace

class AccountScreensGalleryTest : public QObject {
    Q_OBJECT

private slots:
    // Makes one row per picture. The four shots without a TV form give 4 x 2 x 2 = 16 rows and the
    // other five give 5 x 3 x 2 = 30, so 46 in all.
    void pages_data()
    {
        QTest::addColumn<int>("shot");
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (int i = 0; i < int(std::size(shots)); ++i) {
            for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
                if (tier == GalleryTier::Tv && !shots[i].onTv) {
                    continue;
                }
                for (const char* language : {"en", "ar"}) {
                    // A row carries the index into the table, so Shot itself need not be known to
                    // Qt's meta-type system.
                    QTest::addRow("%s-%s-%s", shots[i].name, qPrintable(GalleryWindow::nameOf(tier)), language)
                        << i << tier << QString::fromLatin1(language);
                }
            }
        }
    }
    void pages()
    {
        QFETCH(int, shot);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        const Shot& page = shots[shot];
        AppWindow app;
        if (page.start == Start::Onboarding) {
            app.storeSignedIn(false, false);
            // With no playlists the account still has no server, which keeps the onboarding pages
            // reachable.
            app.cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{}));
        } else if (page.start == Start::KidsUnderLock) {
            app.storeKidsProfileUnderLock(QStringLiteral("1234"));
        }
        QVERIFY(app.start(GalleryWindow::sizeOf(tier), language, tier == GalleryTier::Tv));
        const QString location = QString::fromLatin1(page.location);
        // The set-PIN flow, kept until its dialog is cancelled.
        std::optional<QCoro::Task<std::optional<QString>>> asked;
        if (page.start == Start::KidsUnderLock) {
            QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/home", 10000);
            if (location == QLatin1String("unlock")) {
                app.root().accountActions().confirmSwitchProfile();
            } else {
                // Not awaited here, because the flow waits for the dialog and the test itself has
                // to type in it and close it.
                asked.emplace(app.root().parentalPinDialogs().showSetPinDialog());
            }
            // Both dialogs name their cancel button alike, so one wait serves either.
            QTRY_VERIFY(app.shown("pinDialogCancel"));
            // Two digits show the field partly filled, and are too few to complete a PIN and close
            // the dialog.
            app.type("12");
        } else {
            // Start-up begins at "/" and then redirects. Going to the page before that has
            // happened could let the redirect replace it.
            QTRY_VERIFY_WITH_TIMEOUT(app.location() != QLatin1String("/"), 10000);
            app.router().go(location);
            QTRY_COMPARE(app.location(), location);
        }
        const QString path = app.capture(QString::fromLatin1(page.name), GalleryWindow::nameOf(tier), language);
        // Only the writing of a non-empty picture is checked. Whether it looks right is left to
        // the person who opens it.
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo(path).size() > 0);
        if (page.start == Start::KidsUnderLock) {
            // Close the dialog so the graph goes without a flow waiting.
            app.click(app.shown("pinDialogCancel"));
            QTRY_VERIFY(!app.shown("pinDialogCancel"));
        }
    }
};

QTEST_MAIN(AccountScreensGalleryTest)
#include "tst_account_screens_gallery.moc"
