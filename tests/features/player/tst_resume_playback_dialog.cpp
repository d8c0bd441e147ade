// "Continue watching?" as a page shows it: when it is asked, what each answer opens,
// and that a page gone mid-question opens nothing.

#include "app/shell/app_routes.h"
#include "core/router/app_router.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "support/gallery_window.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

// Each test starts at this location. Finding the router still here is how the tests tell that
// nothing was opened.
const QString kCaller = QStringLiteral("/movies/m1");

} // namespace

// The router lives as long as the test object, while the window is built anew for each test and
// each row. What a row leaves behind in the router is undone by init().
class ResumePlaybackDialogTest : public QObject {
    Q_OBJECT

    AppRouter m_router{AppRoutes::table(), [] { return AuthStateKind::Authenticated; }, [] { return false; }};
    // Set from init() to cleanup() only; the helpers below use it unchecked. Being declared after
    // the router, it is also destroyed before it.
    std::unique_ptr<GalleryWindow> m_gallery;

    // A popup is no item of the visual tree: it is found among the window's objects.
    QObject* dialogHost() const { return m_gallery->fixture().window()->findChild<QObject*>("resumeHost"); }

    // A failed QVERIFY in here leaves only this helper, and the calling test goes on. The series
    // is "s1" and its TMDB id 0, so the expected routes carry seriesId but no seriesTmdbId.
    void openPlayback(int resumeSeconds, int durationSeconds, bool fullyWatched = false)
    {
        QVERIFY(dialogHost());
        // The method is looked up by name and argument types at run time, so a changed signature
        // shows up as a failed call and not as a build error.
        QMetaObject::invokeMethod(dialogHost(), "openPlayback", Q_ARG(QString, "e 1"), Q_ARG(QString, "episode"),
            Q_ARG(int, resumeSeconds), Q_ARG(int, durationSeconds), Q_ARG(bool, fullyWatched), Q_ARG(QString, "s1"),
            Q_ARG(int, 0));
    }

    // The message may not exist at all or may exist hidden; both count as not asking.
    bool asking() const
    {
        QQuickItem* message = m_gallery->fixture().item("resumeChoiceMessage");
        return message && message->isVisible();
    }

private slots:
    void init()
    {
        // The router has to be in place before the window loads, so that the QML finds it from the
        // start.
        QmlSingletonInstance<AppRouter>::set(&m_router);
        ServiceOffer<PageNavigator>::set(&m_router);
        // Takes the router back from the playback page that the row before may have opened.
        m_router.go(kCaller);
        m_gallery = std::make_unique<GalleryWindow>();
        // The objectName is what dialogHost() searches for, so the two must stay the same.
        QVERIFY(m_gallery->load(GalleryTier::Wide, "en",
            "Item { anchors.fill: parent\n"
            "    ResumePlaybackDialog { objectName: \"resumeHost\" } }"));
    }

    void cleanup()
    {
        // The window goes first, so no live page sees the navigator withdrawn. Qt Test calls
        // cleanup() after a failed test as well.
        m_gallery.reset();
        ServiceOffer<PageNavigator>::set(nullptr);
    }

    void opensAtOnceWhenThereIsNothingToAsk_data()
    {
        QTest::addColumn<int>("resume");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("fullyWatched");
        QTest::addColumn<int>("start");
        QTest::newRow("under 10 s") << 9 << 0 << false << 9;
        QTest::newRow("92 % watched") << 598 << 650 << false << 598;
        QTest::newRow("fully watched") << 5000 << 6000 << true << 5000;
        QTest::newRow("negative") << -5 << 0 << false << 0;
    }
    void opensAtOnceWhenThereIsNothingToAsk()
    {
        QFETCH(int, resume);
        QFETCH(int, duration);
        QFETCH(bool, fullyWatched);
        QFETCH(int, start);
        openPlayback(resume, duration, fullyWatched);
        // The page may open some event loop turns after the call, so the location is polled until
        // it matches or the time runs out.
        QTRY_COMPARE(m_router.location(),
            QString("/playback?contentId=e%201&contentType=episode&startPosition=%1&seriesId=s1").arg(start));
        QVERIFY(!asking());
    }

    void asksThenOpensWhereTheViewerChose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("start");
        QTest::newRow("continue") << "resumeChoiceContinue"
                                  << "3725";
        QTest::newRow("start over") << "resumeChoiceStartOver"
                                    << "0";
    }
    void asksThenOpensWhereTheViewerChose()
    {
        QFETCH(QString, button);
        QFETCH(QString, start);
        openPlayback(3725, 0);
        QTRY_VERIFY(asking());
        QCOMPARE(m_gallery->fixture().item("resumeChoiceMessage")->property("text").toString(),
            QString("You left off at 1:02:05."));
        // While the question is open, the router must not have moved yet.
        QCOMPARE(m_router.location(), kCaller);
        QQuickItem* chosen = m_gallery->fixture().item(button);
        // The message can be visible before the buttons are laid out, and a button without width
        // has no centre to click.
        QTRY_VERIFY(chosen->width() > 0);
        tavrin::test::clickCentre(m_gallery->fixture().window(), chosen);
        QTRY_COMPARE(m_router.location(),
            "/playback?contentId=e%201&contentType=episode&startPosition=" + start + "&seriesId=s1");
        QTRY_VERIFY(!asking());
    }

    // The message stops at 24:00:00, but the position itself is not cut: continuing opens at
    // 100000. Asking a second time also shows that a cancelled question leaves the host ready for
    // the next one.
    void enterContinuesAndEscapeCancels()
    {
        openPlayback(100000, 0);
        QTRY_VERIFY(asking());
        QCOMPARE(m_gallery->fixture().item("resumeChoiceMessage")->property("text").toString(),
            QString("You left off at 24:00:00."));
        QTest::keyClick(m_gallery->fixture().window(), Qt::Key_Escape);
        QTRY_VERIFY(!asking());
        QCOMPARE(m_router.location(), kCaller);

        openPlayback(100000, 0);
        QTRY_VERIFY(asking());
        QTest::keyClick(m_gallery->fixture().window(), Qt::Key_Return);
        QTRY_COMPARE(m_router.location(),
            QString("/playback?contentId=e%201&contentType=episode&startPosition=100000&seriesId=s1"));
    }

    void aPageGoneMidQuestionOpensNothing()
    {
        openPlayback(600, 0);
        QTRY_VERIFY(asking());
        // Deleted directly and not through deleteLater(), so the page is gone before the next line
        // runs.
        delete dialogHost();
        // The question's end reaches the flow through queued events: let them all run.
        for (int turn = 0; turn < 5; ++turn) {
            // A fixed number of turns is used because the expected location is already there: a
            // polling check would pass at its first look, before a late push could arrive.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_router.location(), kCaller);
    }
};

// A real window is shown and clicked, so this test needs a GUI application.
QTEST_MAIN(ResumePlaybackDialogTest)
#include "tst_resume_playback_dialog.moc"
