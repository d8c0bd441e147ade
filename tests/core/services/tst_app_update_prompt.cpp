// The update prompt: the automatic check after start-up (waiting out the splash page,
// three tries, once per run), the dialog's rules (a required update stays; only http
// and https downloads open) and the check on demand, against the fake cloud.

#include "core/l10n/app_localizations.h"
#include "core/services/app_update_service.h"
#include "core/widgets/app_update_check.h"
#include "core/widgets/app_update_listener.h"
#include "core/widgets/app_update_prompt.h"
#include "core/widgets/notice_service.h"
#include "services_cloud_fixture.h"
#include "support/await.h"
#include "support/fake_platform_services.h"

#include <QJsonObject>
#include <QTest>
#include <functional>

// Lets a FakeResponse sit in a test table column, as checkOnDemand_data() needs for its "answer"
// column. It stands at global scope because the macro specialises a template of Qt's own.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

const QString releasePath = QStringLiteral("/app/release");

// The JSON body the fake cloud answers with. An empty downloadUrl leaves the key out altogether
// instead of sending an empty text.
QJsonObject release(bool available, bool required = false, const QString& downloadUrl = {})
{
    QJsonObject answer{{"currentVersion", "1.4.0"}, {"latestVersion", "1.6.0"}, {"updateAvailable", available},
        {"updateRequired", required}};
    if (!downloadUrl.isEmpty()) {
        answer.insert("downloadUrl", downloadUrl);
    }
    return answer;
}

// Builds the update directly, for tests that drive the dialog without a service or a request. An
// empty downloadUrl leaves the optional unset, so "" in a test table means that no address was
// given.
AppUpdateInfo info(bool required, const QString& downloadUrl)
{
    AppUpdateInfo update;
    update.currentVersion = QStringLiteral("1.4.0");
    update.latestVersion = QStringLiteral("1.6.0");
    update.updateAvailable = true;
    update.updateRequired = required;
    if (!downloadUrl.isEmpty()) {
        update.downloadUrl = downloadUrl;
    }
    return update;
}

// The listener over the real update service, with a location the test moves and
// waits that only record their length.
struct ListenerFixture {
    // Members are built in declaration order, and each later one holds on to earlier ones: the
    // service takes the client and package, the listener takes the waits. The lambdas also capture
    // this, so a fixture must stay where it was built.
    CloudFixture fixture;
    FixedPackageInfo package;
    AppUpdateService service{fixture.client, package};
    // Kept apart from the delay inside CloudFixture, so the client's own back-off never mixes with
    // the listener's recorded waits.
    RecordingDelay waits;
    // Starts off the splash page. The listener's lambda calls through this member each time, so a
    // test can replace it after the listener is built.
    std::function<QString()> location = [] { return QStringLiteral("/home"); };
    QList<AppUpdateInfo> shown;
    // The show callback only records the update and finishes at once, as if the dialog were closed
    // immediately.
    AppUpdateListener listener{[this] { return service.checkForUpdate(); }, [this] { return location(); },
        [this](AppUpdateInfo update) -> QCoro::Task<> {
            shown.append(update);
            co_return;
        },
        waits};

    qsizetype requests() const { return fixture.cloud.requestsTo("GET", releasePath).size(); }
};

} // namespace

class AppUpdatePromptTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingUrlLauncher> m_launcher;

private slots:
    // Runs before each test function and each table row, so neither the opened addresses nor the
    // failing flag carries over.
    void init() { m_launcher = std::make_unique<RecordingUrlLauncher>(); }

    void checksOnceTheSplashIsLeftAndShowsOncePerRun()
    {
        ListenerFixture f;
        // Starts at -1 so that the later comparison with 0 also proves that the location was read
        // during the splash.
        int requestsWhileSplash = -1;
        // The splash shows for three polls.
        f.location = [&f, &requestsWhileSplash] {
            // The number of recorded waits serves as the clock: with 0, 1 or 2 waits the splash
            // still shows, and from the third on the location is /home.
            if (f.waits.waits().size() < 3) {
                requestsWhileSplash = int(f.requests());
                return QStringLiteral("/");
            }
            return QStringLiteral("/home");
        };
        f.fixture.cloud.on("GET", releasePath, FakeResponse::json(release(true)));
        auto check = f.listener.check();
        // The task starts running when called and is still suspended here, so busy() can be seen
        // before the result is awaited.
        QVERIFY(f.listener.busy());
        await(std::move(check));
        QCOMPARE(requestsWhileSplash, 0);
        // Three polls of 100 ms while the splash shows, then 400 ms before the request. The first
        // try is answered, so no retry wait follows.
        QCOMPARE(f.waits.waits(), (QList<std::chrono::milliseconds>{100ms, 100ms, 100ms, 400ms}));
        QCOMPARE(f.requests(), 1);
        QCOMPARE(f.shown.size(), 1);
        QCOMPARE(f.shown.first().latestVersion, QString("1.6.0"));
        QVERIFY(f.listener.shown());
        QVERIFY(!f.listener.busy());

        await(f.listener.check()); // shown once: a resume asks nothing
        f.listener.resumed();
        // resumed() hands back no task to await, so the event loop gets a moment in which an
        // unwanted check would send its request.
        QTest::qWait(20);
        QCOMPARE(f.requests(), 1);
    }

    void aSplashThatStaysIsWaitedOutAfterFiftyPolls()
    {
        ListenerFixture f;
        f.location = [] { return QStringLiteral("/"); };
        f.fixture.cloud.on("GET", releasePath, FakeResponse::json(release(false)));
        await(f.listener.check());
        // The location never leaves "/", so the polls end at their limit: 50 waits of 100 ms, then
        // the usual 400 ms, 51 entries in all. The check then goes ahead and sends its request
        // anyway.
        QList<std::chrono::milliseconds> expected(50, 100ms);
        expected.append(400ms);
        QCOMPARE(f.waits.waits(), expected);
        QCOMPARE(f.requests(), 1);
    }

    void threeTriesThenGivesUpUntilTheNextResume()
    {
        ListenerFixture f;
        f.fixture.cloud.on("GET", releasePath, FakeResponse::empty(404));
        await(f.listener.check());
        QCOMPARE(f.requests(), 3);
        // After the opening 400 ms, each failed try is followed by a wait of 600 ms times its
        // number: 600, 1200, 1800. The third failure is waited out too, though no fourth try
        // follows.
        QCOMPARE(f.waits.waits(), (QList<std::chrono::milliseconds>{400ms, 600ms, 1200ms, 1800ms}));
        QVERIFY(f.shown.isEmpty());
        QVERIFY(!f.listener.shown());

        // The new answer takes over from the 404 for the same path. Giving up did not mark the
        // prompt as shown, so the resume may check again, and its first try succeeds: 3 + 1 = 4
        // requests.
        f.fixture.cloud.on("GET", releasePath, FakeResponse::json(release(true)));
        f.listener.resumed();
        QTRY_COMPARE(f.shown.size(), 1);
        QCOMPARE(f.requests(), 4);
    }

    void noUpdateShowsNothingAndTheNextResumeChecksAgain()
    {
        ListenerFixture f;
        // An answer that reports no update is a success, not a failed try. It causes no retries,
        // so the count is 1 after the first check and 2 after the resume.
        f.fixture.cloud.on("GET", releasePath, FakeResponse::json(release(false)));
        await(f.listener.check());
        QVERIFY(f.shown.isEmpty());
        f.listener.resumed();
        QTRY_COMPARE(f.requests(), 2);
        // Waits for the check begun by resumed() to end before the fixture it uses is destroyed.
        QTRY_VERIFY(!f.listener.busy());
    }

    void oneCheckAtATime()
    {
        ListenerFixture f;
        f.fixture.cloud.on("GET", releasePath, FakeResponse::json(release(true)));
        // Left suspended on purpose. The second check() finds the listener busy and returns
        // without a request or a dialog of its own.
        auto first = f.listener.check();
        await(f.listener.check()); // a resume during the running check
        await(std::move(first));
        QCOMPARE(f.requests(), 1);
        QCOMPARE(f.shown.size(), 1);
    }

    void unmountedDuringTheWaitAsksNothing()
    {
        ListenerFixture f;
        f.location = [] { return QStringLiteral("/"); };
        f.fixture.cloud.on("GET", releasePath, FakeResponse::json(release(true)));
        auto check = f.listener.check();
        // Proves that the check is already in its splash wait, so unmount() interrupts a running
        // check and not one that has yet to begin. The task must still run to its end.
        QVERIFY(!f.waits.waits().isEmpty());
        f.listener.unmount();
        await(std::move(check));
        QCOMPARE(f.requests(), 0);
        QVERIFY(f.shown.isEmpty());
    }

    void aRequiredUpdateCannotBeDismissed()
    {
        bool closed = false;
        AppUpdatePrompt prompt(nullptr, *m_launcher);
        // The prompt and flag are passed as parameters, not captured: the lambda object is gone
        // after this statement, while the coroutine's frame keeps its parameters. The flag is set
        // only when show() completes, so it tells whether the dialog's task was released.
        auto shown = [](AppUpdatePrompt& p, bool* done) -> QCoro::Task<> {
            co_await p.show(info(true, QStringLiteral("https://tavrin.example/download")));
            *done = true;
        }(prompt, &closed);
        QVERIFY(prompt.isOpen());
        QVERIFY(prompt.required());
        // Both ways of putting an update off are ignored when it is required.
        prompt.dismiss();
        prompt.later();
        QVERIFY(prompt.isOpen());
        prompt.download(); // opens the download and stays, so that it can be tried again
        prompt.download();
        QCOMPARE(m_launcher->opened.size(), 2);
        QCOMPARE(m_launcher->opened.first(), QUrl("https://tavrin.example/download"));
        QVERIFY(prompt.isOpen());
        QVERIFY(!closed);
    }

    void downloadOfAnAvailableUpdate_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("launcherFails");
        // "opened" counts the addresses the launcher recorded, and "closes" tells whether the
        // dialog goes away after one download().
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("closes");
        QTest::newRow("https") << "https://tavrin.example/dl" << false << 1 << true;
        QTest::newRow("http") << "http://tavrin.example/dl" << false << 1 << true;
        // Refused addresses are not reported: the dialog goes on as after a launch.
        QTest::newRow("file refused") << "file:///etc/passwd" << false << 0 << true;
        QTest::newRow("javascript refused") << "javascript:alert(1)" << false << 0 << true;
        QTest::newRow("none") << "" << false << 0 << true;
        // A launcher that raises an error leaves the dialog open.
        QTest::newRow("launcher error") << "https://tavrin.example/dl" << true << 0 << false;
    }

    void downloadOfAnAvailableUpdate()
    {
        QFETCH(QString, address);
        QFETCH(bool, launcherFails);
        QFETCH(int, opened);
        QFETCH(bool, closes);
        // Set before download(), since the launcher is asked only then.
        m_launcher->failing = launcherFails;
        AppUpdatePrompt prompt(nullptr, *m_launcher);
        auto shown = prompt.show(info(false, address));
        prompt.download();
        QCOMPARE(m_launcher->opened.size(), opened);
        QCOMPARE(prompt.isOpen(), !closes);
    }

    void laterAndDismissCloseAnAvailableUpdate()
    {
        AppUpdatePrompt prompt(nullptr, *m_launcher);
        auto first = prompt.show(info(false, {}));
        auto second = prompt.show(info(false, {})); // waits its turn
        // Closes only the first dialog. The queued one opens in its place at once, with no turn of
        // the event loop, so isOpen() is still true on the next line. dismiss() then closes the
        // second.
        prompt.later();
        QVERIFY(prompt.isOpen());
        prompt.dismiss();
        QVERIFY(!prompt.isOpen());
        QVERIFY(m_launcher->opened.isEmpty());
    }

    void checkOnDemand_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        // An empty notice means that none is expected, as in the row where the dialog opens
        // instead.
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("dialog");
        const AppLocalizations& en = AppLocalizations::inEnglish();
        QTest::newRow("check fails") << FakeResponse::empty(404) << en.text("appUpdateCheckFailed") << false;
        QTest::newRow("latest installed")
            << FakeResponse::json(release(false)) << QString("You already have the latest version (1.4.0).") << false;
        QTest::newRow("update available") << FakeResponse::json(release(true)) << QString() << true;
    }

    void checkOnDemand()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, notice);
        QFETCH(bool, dialog);
        CloudFixture fixture;
        FixedPackageInfo package;
        AppUpdateService service(fixture.client, package);
        fixture.cloud.on("GET", releasePath, answer);
        AppUpdatePrompt prompt(nullptr, *m_launcher);
        NoticeService notices(nullptr);
        // Stands for the page that asked. Its ticket lets the check find out later whether that
        // page still exists.
        AwaitGuard page;
        bool sawSpinner = false;
        // Connected before the check starts, because the spinner may come and go before the test
        // looks. The |= keeps a true value once it has been seen.
        connect(&prompt, &AppUpdatePrompt::checkingChanged, this, [&] { sawSpinner |= prompt.checking(); });
        auto check = showAppUpdateCheckDialog(service, prompt, notices, AppLocalizations::inEnglish(), page.ticket());
        QTRY_VERIFY(!prompt.checking());
        QVERIFY(sawSpinner);
        QTRY_COMPARE(prompt.isOpen(), dialog);
        QCOMPARE(notices.current(), notice);
        // The open dialog is closed before the task is awaited, so that a check still waiting on
        // it can finish.
        if (dialog) {
            prompt.later();
        }
        await(std::move(check));
        QCOMPARE(fixture.cloud.requestsTo("GET", releasePath).size(), 1); // one try, no repeats
    }

    void checkOnDemandForAPageThatWentShowsNothing()
    {
        CloudFixture fixture;
        FixedPackageInfo package;
        AppUpdateService service(fixture.client, package);
        fixture.cloud.on("GET", releasePath, FakeResponse::json(release(true)));
        AppUpdatePrompt prompt(nullptr, *m_launcher);
        NoticeService notices(nullptr);
        // Held by pointer so that the page can be destroyed while its check is under way. The
        // prompt and notices outlive it, so anything shown by mistake would be visible to the
        // test.
        auto page = std::make_unique<AwaitGuard>();
        auto check = showAppUpdateCheckDialog(service, prompt, notices, AppLocalizations::inEnglish(), page->ticket());
        page.reset();
        await(std::move(check));
        QVERIFY(!prompt.isOpen());
        // The spinner must be cleared even though the result is dropped, or the prompt would stay
        // in its checking state.
        QVERIFY(!prompt.checking());
        QVERIFY(!notices.showing());
    }
};

QTEST_MAIN(AppUpdatePromptTest)
#include "tst_app_update_prompt.moc"
