// The whole app walked as a viewer walks it: the real program against the local cloud
// on an X display, with real key and pointer events, checking what each page shows and
// what reached the cloud. Screenshots of every step go to build/e2e-screenshots.

#include "app_walk.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tavrin::e2e;

namespace {

constexpr int pageWait = 30000;

// The request line's path, e.g. "/api/v1/profiles" of "GET /api/v1/profiles 200 [bearer]".
QString pathOf(const QString& line)
{
    return line.section(u' ', 1, 1).section(u'?', 0, 0);
}

} // namespace

class AppWalkTest : public QObject {
    Q_OBJECT

private:
    // The sign-in page by pointer and keys, then the PIN profile and its PIN: ends on home.
    static void signInAndPickThePinProfile(AppWalk& walk)
    {
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"loginEmail"_s), pageWait);
        walk.shot(u"sign-in"_s);
        QVERIFY(walk.click(u"loginEmail"_s));
        walk.type(walk.cloud().email());
        QVERIFY(walk.click(u"loginPassword"_s));
        walk.type(walk.cloud().password());
        QVERIFY(walk.click(u"loginSubmit"_s));

        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"profileSelectionScreen"_s), pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(walk.itemWithText(u"profileName"_s, u"Family"_s), pageWait);
        walk.shot(u"profiles"_s);
        walk.click(*walk.itemWithText(u"profileName"_s, u"Family"_s));
        QTRY_VERIFY_WITH_TIMEOUT(walk.item(u"pinField"_s), pageWait);
        walk.type(walk.cloud().pin());
        walk.shot(u"pin"_s);
        walk.key(u"Return"_s);
        QTRY_COMPARE_WITH_TIMEOUT(walk.location(), u"/home"_s, pageWait);
        QTRY_VERIFY_WITH_TIMEOUT(!walk.itemsStartingWith(u"movieCard_"_s).isEmpty(), pageWait);
        walk.shot(u"home"_s);
    }

    // What reached the cloud: the bearer token only to the API, the chosen profile on every
    // API call made for it.
    static void verifyRequestLog(AppWalk& walk)
    {
        const QStringList requests = walk.cloud().requests();
        QVERIFY(!requests.isEmpty());
        static const QRegularExpression profileHeader(uR"(\[profile ([^\]]+)\])"_s);
        QString chosenProfile;
        for (const QString& line : requests) {
            const QString path = pathOf(line);
            QVERIFY2(path.startsWith(u"/api/v1/"_s) || !line.contains(u"[bearer]"_s), qPrintable(line));
            const QRegularExpressionMatch profile = profileHeader.match(line);
            if (profile.hasMatch()) {
                chosenProfile = profile.captured(1);
            }
            // Once a profile is chosen, the catalogue and library calls name it.
            const bool profileScoped = path.startsWith(u"/api/v1/movies"_s) || path.startsWith(u"/api/v1/series"_s)
                || path.startsWith(u"/api/v1/channels"_s) || path.contains(u"/continue-watching"_s);
            if (profileScoped) {
                QVERIFY2(profile.hasMatch(), qPrintable(line));
            }
        }
        QVERIFY(!chosenProfile.isEmpty());
    }

private slots:
    void desktopWalkByPointerAndKeys()
    {
        AppWalk walk(u"desktop"_s);
        QVERIFY2(walk.start(AppWalk::Layout::Desktop), qPrintable(walk.failure()));
        signInAndPickThePinProfile(walk);
        if (QTest::currentTestFailed()) {
            return;
        }
        verifyRequestLog(walk);
    }
};

QTEST_MAIN(AppWalkTest)
#include "tst_app_walk.moc"
