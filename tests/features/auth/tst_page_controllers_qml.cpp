// The page controllers as the pages will create them: by name from QML, finding the
// app's services on their own and answering in the view's language.

#include "account_dialog_fakes.h"
#include "core/l10n/messages.h"
#include "core/state/service_offer.h"
#include "features/parental/parental_lock_service.h"
#include "features/parental/presentation/parental_pin_dialogs.h"
#include "features/playlists/memory_cloud_setting.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "pages_fixture.h"
#include "support/qml_text.h"

#include <QTest>

using namespace tavrin::test;

namespace {

// The services a page finds by type, offered for as long as it lives.
struct OfferedServices : PagesFixture {
    // Members are built in the order they are declared, after the base class. The setting
    // therefore has to stand before the playlists cubit, which is constructed with it.
    MemoryCloudSetting cloudSetting;
    PlaylistsCubit playlistsCubit{playlists, storage, cloudSetting, [] {}};
    ParentalLockService lock{storage};
    ScriptedPrompts dialogs;
    ParentalPinDialogs pinDialogs{nullptr};

    // The constructor body runs once the members exist and the destructor body runs before they
    // are destroyed, so an offered pointer does not outlive its object.
    OfferedServices() { offer(true); }
    ~OfferedServices() { offer(false); }

    // Setting and clearing share one list, so a service added here is also withdrawn. Some objects
    // are offered under two types: the auth cubit also as SessionSteps, the playlists cubit also
    // as PlaylistCreation.
    void offer(bool on)
    {
        ServiceOffer<AuthCubit>::set(on ? &cubit : nullptr);
        ServiceOffer<SessionSteps>::set(on ? &cubit : nullptr);
        ServiceOffer<AuthRepository>::set(on ? &auth : nullptr);
        ServiceOffer<PlaylistsCubit>::set(on ? &playlistsCubit : nullptr);
        ServiceOffer<PlaylistCreation>::set(on ? &playlistsCubit : nullptr);
        ServiceOffer<ParentalLockService>::set(on ? &lock : nullptr);
        ServiceOffer<ViewerPrompts>::set(on ? &dialogs : nullptr);
        ServiceOffer<ParentalPinPrompt>::set(on ? &pinDialogs : nullptr);
        ServiceOffer<PageNavigator>::set(on ? &navigator : nullptr);
    }
};

// Each controller is created without constructor arguments, as QML does it. The two string
// properties at the root bind to values nested in the controllers, which lets the test read them
// from the view and shows that the bindings follow changes.
const char* pages = R"(
import QtQuick
import Tavrin
Item {
    property LoginController login: LoginController {}
    property RegisterController registration: RegisterController {}
    property ForgotPasswordController forgot: ForgotPasswordController {}
    property ResetPasswordController reset: ResetPasswordController { token: "from-route" }
    property OnboardingController connectionMode: OnboardingController {}
    property ServerCodeEntryController serverCode: ServerCodeEntryController {}
    property ServerUrlEntryController manual: ServerUrlEntryController {}
    property ParentalPinDialogController unlock: ParentalPinDialogController {}
    property SetParentalPinDialogController setPin: SetParentalPinDialogController {}
    property AccountActions account: AccountActions {}
    property string loginEmailError: login.email.error
    property string playlistName: manual.name.text
    StarfieldBackground { width: 200; height: 100 }
    SignInGlow { width: 180; height: 180 }
}
)";

} // namespace

class PageControllersQmlTest : public QObject {
    Q_OBJECT

private slots:
    void pagesCreateTheirControllersAndReadThemInTheirLanguage()
    {
        // The services come first and the view last. Destruction runs in reverse, so the view goes
        // before the engine, and the engine before the services its controllers use.
        OfferedServices services;
        AppQmlEngine engine;
        // The module registers its types on first import; the language is picked before
        // the pages exist, as a stored choice is.
        createFromQml(engine, "import Tavrin\nimport QtQml\nQtObject {}");
        Messages::forEngine(engine)->setPickedLanguage(QStringLiteral("ar"));
        const std::unique_ptr<QObject> view = createFromQml(engine, pages);
        QVERIFY(view);

        const AppLocalizations arabic = Messages::forEngine(engine)->localizations();
        QVERIFY(arabic.isArabic());
        QCOMPARE(view->property("playlistName").toString(), arabic.firstPlaylistNameDefault());

        // The method is invoked by name, as QML would call it. Nothing has been typed, so the form
        // fails on its empty address: the error appears in Arabic and no request leaves.
        QVERIFY(QMetaObject::invokeMethod(view->property("login").value<QObject*>(), "submit"));
        QCOMPARE(view->property("loginEmailError").toString(), arabic.pleaseEnterEmail());
        QVERIFY(services.cloud.requests().isEmpty());
        QCOMPARE(view->property("reset").value<QObject*>()->property("token").toString(), "from-route");
    }
};

// The view holds Qt Quick items, which need a GUI application, so the guiless main will not do
// here.
QTEST_MAIN(PageControllersQmlTest)
#include "tst_page_controllers_qml.moc"
