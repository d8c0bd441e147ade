/*
 * Checks the value that carries the sign-in state: which variant it reports, how two values
 * compare, what its shared accessors return and what its debug text reveals. The first test is
 * data driven, so its body runs once for each row, with a state and the kind expected of it. The
 * tests share no data and can run in any order. They need no window, so a main without a GUI
 * application is enough.
 */
#include "auth_state_printing.h"

#include <QTest>

class AuthStateTest : public QObject {
    Q_OBJECT

private slots:
    void exposesItsVariantAsTheRouterReadsIt_data()
    {
        QTest::addColumn<AuthState>("state");
        QTest::addColumn<AuthStateKind>("kind");
        QTest::newRow("initial") << AuthState() << AuthStateKind::Initial;
        QTest::newRow("loading") << AuthState(AuthLoading{}) << AuthStateKind::Loading;
        QTest::newRow("signed out") << AuthState(Unauthenticated{}) << AuthStateKind::Unauthenticated;
        QTest::newRow("no profile") << AuthState(AuthenticatedNoProfile{"u", "e"})
                                    << AuthStateKind::AuthenticatedNoProfile;
        QTest::newRow("no server") << AuthState(AuthenticatedNoServer{"u", "e", "p", "n"})
                                   << AuthStateKind::AuthenticatedNoServer;
        QTest::newRow("signed in") << AuthState(Authenticated{"u", "e", {}, {}}) << AuthStateKind::Authenticated;
        QTest::newRow("error") << AuthState(AuthError{"x"}) << AuthStateKind::Error;
        QTest::newRow("reset sent") << AuthState(PasswordResetEmailSent{}) << AuthStateKind::PasswordResetEmailSent;
        QTest::newRow("reset done") << AuthState(PasswordResetSuccess{}) << AuthStateKind::PasswordResetSuccess;
    }
    void exposesItsVariantAsTheRouterReadsIt()
    {
        QFETCH(AuthState, state);
        QFETCH(AuthStateKind, kind);
        QCOMPARE(state.kind(), kind);
        // QML reads the same through the gadget's `kind` property.
        QCOMPARE(AuthState::staticMetaObject.property(AuthState::staticMetaObject.indexOfProperty("kind"))
                     .readOnGadget(&state)
                     .toInt(),
            static_cast<int>(kind));
    }

    void comparesByVariantAndFields()
    {
        QCOMPARE(
            AuthState(AuthenticatedNoServer{"u", "e", "p", "n"}), AuthState(AuthenticatedNoServer{"u", "e", "p", "n"}));
        QVERIFY(AuthState(AuthenticatedNoServer{"u", "e", "p", "n"})
            != AuthState(AuthenticatedNoServer{"u", "e", "p", "other"}));
        // The user and the address are equal here, so the tokens alone make the two states differ.
        QVERIFY(AuthState(Authenticated{"u", "e", "a", "r"}) != AuthState(Authenticated{"u", "e", {}, {}}));
        QVERIFY(AuthState(Unauthenticated{}) != AuthState(AuthLoading{}));
        // An error with an empty message still differs from being signed out, because the variant
        // counts even when there is no text to compare.
        QVERIFY(AuthState(AuthError{""}) != AuthState(Unauthenticated{}));
    }

    void sharesFieldsOnlyWhereTheVariantHasThem()
    {
        const AuthState noServer(AuthenticatedNoServer{"u1", "a@b.c", "p1", "Kid"});
        QCOMPARE(noServer.userId(), "u1");
        QCOMPARE(noServer.profileName(), "Kid");
        // An accessor whose field the variant lacks gives an empty string, so callers can read it
        // without checking the kind first.
        QCOMPARE(noServer.message(), QString());
        QCOMPARE(AuthState(AuthError{"Login failed"}).message(), "Login failed");
        QCOMPARE(AuthState(AuthError{"Login failed"}).userId(), QString());
    }

    void printableFormNeverShowsTokens()
    {
        // Both tokens contain the word "secret", so one search of the text covers the two of them.
        const AuthState state(Authenticated{"u1", "a@b.c", "secret-access", "secret-refresh"});
        QString text;
        // The temporary QDebug writes to the string and is gone at the end of the statement, so
        // the text is complete on the next line.
        QDebug(&text) << state;
        QVERIFY(text.contains("u1"));
        QVERIFY(!text.contains("secret"));
        // QVariant's debug form, which QML's console uses, goes through the same operator.
        QString variantText;
        QDebug(&variantText) << QVariant::fromValue(state);
        QVERIFY(variantText.contains("accessToken=<set>"));
        QVERIFY(!variantText.contains("secret"));
    }
};

QTEST_GUILESS_MAIN(AuthStateTest)
#include "tst_auth_state.moc"
