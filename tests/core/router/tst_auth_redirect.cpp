/*
 * Checks the redirect decision on its own, without a router. AuthRedirect is a plain value made of
 * the sign-in state, the TV flag and whether the forgot-password page was pushed; targetFor
 * returns where to go instead, or nothing to stay. Each table row fixes a state and a device kind
 * and lists the outcome for every probe location, in the order of the probe list.
 */
#include "core/router/auth_redirect.h"

#include <QTest>

// Lets the enum be stored in the test table, which holds its values by meta type.
Q_DECLARE_METATYPE(AuthStateKind)

namespace {

// The locations every row is checked at, one of each route group and then some.
const QStringList probes{"/", "/login", "/tv-pair", "/register", "/connect-server-code", "/profiles", "/home",
    "/settings/devices", "/playback", "/approve-tv"};

} // namespace

class AuthRedirectTest : public QObject {
    Q_OBJECT

private slots:
    void redirectTable_data()
    {
        QTest::addColumn<AuthStateKind>("state");
        QTest::addColumn<bool>("tv");
        // One expected target per probe location; "." means stay.
        QTest::addColumn<QStringList>("expected");

        using K = AuthStateKind;
        const QString s = ".";
        const QString login = "/login", tvPair = "/tv-pair", home = "/home", profiles = "/profiles",
                      connect = "/connect-server";

        // Ten stays, one for each probe. A new probe needs another entry in every row, and this
        // count has to grow with it.
        QTest::newRow("initial") << K::Initial << false << QStringList(10, s);
        QTest::newRow("loading") << K::Loading << false << QStringList(10, s);
        QTest::newRow("loading tv") << K::Loading << true << QStringList(10, s);
        QTest::newRow("session unreadable") << K::SessionUnreadable << false << QStringList(10, s);
        // The three stays are /login, /tv-pair and /register, at positions 1 to 3; every other
        // probe is sent to sign in.
        QTest::newRow("signed out") << K::Unauthenticated << false
                                    << QStringList{login, s, s, s, login, login, login, login, login, login};
        // The same three pages stay open on a TV; only the target changes, from login to pairing.
        QTest::newRow("signed out tv") << K::Unauthenticated << true
                                       << QStringList{tvPair, s, s, s, tvPair, tvPair, tvPair, tvPair, tvPair, tvPair};
        QTest::newRow("error") << K::Error << false
                               << QStringList{login, s, s, s, login, login, login, login, login, login};
        QTest::newRow("error tv") << K::Error << true
                                  << QStringList{tvPair, s, s, s, tvPair, tvPair, tvPair, tvPair, tvPair, tvPair};
        // Only /connect-server-code, at position 4, may stay, since it also leads to a server.
        QTest::newRow("no server") << K::AuthenticatedNoServer << false
                                   << QStringList{connect, connect, connect, connect, s, connect, connect, connect,
                                          connect, connect};
        // Only /profiles, at position 5, may stay.
        QTest::newRow("no profile") << K::AuthenticatedNoProfile << true
                                    << QStringList{profiles, profiles, profiles, profiles, profiles, s, profiles,
                                           profiles, profiles, profiles};
        // The first six probes are pages from before sign-in or profile choice and lead home; the
        // last four are for signed-in viewers and stay.
        QTest::newRow("signed in") << K::Authenticated << false
                                   << QStringList{home, home, home, home, home, home, s, s, s, s};
        QTest::newRow("signed in tv") << K::Authenticated << true
                                      << QStringList{home, home, home, home, home, home, s, s, s, s};
        // Just the splash moves on, and it goes to login even in the row below, where the TV flag
        // is set.
        QTest::newRow("reset mail sent") << K::PasswordResetEmailSent << false
                                         << QStringList{login, s, s, s, s, s, s, s, s, s};
        QTest::newRow("reset done") << K::PasswordResetSuccess << true << QStringList{login, s, s, s, s, s, s, s, s, s};
    }

    void redirectTable()
    {
        QFETCH(AuthStateKind, state);
        QFETCH(bool, tv);
        QFETCH(QStringList, expected);

        // The last value is the forgot-password flag, kept off for the whole table and tested
        // separately below.
        AuthRedirect redirect{state, tv, false};
        for (qsizetype i = 0; i < probes.size(); ++i) {
            const auto target = redirect.targetFor(probes[i]);
            // Position i ties a probe to its outcome: for "signed out" and i = 5, /profiles must
            // give /login. An empty result is turned into "." so that staying can be compared as
            // text too.
            QCOMPARE(target.value_or("."), expected[i]);
        }
    }

    void pushedForgotPasswordStaysForSignedInViewer()
    {
        AuthRedirect redirect{AuthStateKind::Authenticated, false, false};
        QCOMPARE(redirect.targetFor("/forgot-password").value_or("."), QString("/home"));
        // The same object is asked again with only the flag changed, so the different answer can
        // come from nothing else.
        redirect.forgotPasswordPushed = true;
        QCOMPARE(redirect.targetFor("/forgot-password").value_or("."), QString("."));
        // Only that page: the flag does not open the other authentication routes.
        QCOMPARE(redirect.targetFor("/login").value_or("."), QString("/home"));
    }
};

QTEST_GUILESS_MAIN(AuthRedirectTest)
#include "tst_auth_redirect.moc"
