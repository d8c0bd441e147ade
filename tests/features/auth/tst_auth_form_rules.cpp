// The checks of the sign-in, registration and password pages.

#include "core/l10n/app_localizations.h"
#include "features/auth/domain/auth_form_rules.h"

#include <QTest>

namespace {

const AppLocalizations& en()
{
    return AppLocalizations::inEnglish();
}

// The expected outcome as a message key; empty when the text passes.
void compareOutcome(const std::optional<QString>& problem, const QString& key)
{
    // A missing problem and an empty one compare equal here, since a null QString equals an empty
    // one. The lookup is skipped for an empty key, so rows that pass need no message.
    QCOMPARE(problem.value_or(QString()), key.isEmpty() ? QString() : en().text(key));
}

} // namespace

// QtTest calls a slot ending in _data first and then runs the slot of the same name once for each
// row; a row that fails does not stop the rows after it.
class AuthFormRulesTest : public QObject {
    Q_OBJECT

private slots:
    void email_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << ""
                               << "pleaseEnterEmail";
        // Blanks are not trimmed away first: three of them count as an invalid address, not as a
        // missing one.
        QTest::newRow("blanks only") << "   "
                                     << "pleaseEnterValidEmail";
        QTest::newRow("plain address") << "viewer@example.com"
                                       << "";
        QTest::newRow("dots, plus and percent") << "first.last+tv%1@mail.example.co"
                                                << "";
        QTest::newRow("leading blank") << " viewer@example.com"
                                       << "pleaseEnterValidEmail";
        QTest::newRow("trailing blank") << "viewer@example.com "
                                        << "pleaseEnterValidEmail";
        // In PCRE a pattern ending in $ also matches just before a final line break, so this row
        // holds the rule to the true end of the text.
        QTest::newRow("trailing line break") << "viewer@example.com\n"
                                             << "pleaseEnterValidEmail";
        QTest::newRow("no at sign") << "viewer.example.com"
                                    << "pleaseEnterValidEmail";
        QTest::newRow("one-letter top-level domain") << "viewer@example.c"
                                                     << "pleaseEnterValidEmail";
        QTest::newRow("digits as top-level domain") << "viewer@example.12"
                                                    << "pleaseEnterValidEmail";
        QTest::newRow("non-ASCII local part") << "zoë@example.com"
                                              << "pleaseEnterValidEmail";
        QTest::newRow("upper case passes") << "VIEWER@EXAMPLE.COM"
                                           << "";
        // QStringLiteral keeps the NUL. Converted from a plain char literal, the text would end
        // there and reach the rule as viewer@exa.
        QTest::newRow("NUL inside") << QStringLiteral("viewer@exa\u0000mple.com") << "pleaseEnterValidEmail";
        const QString domain = QStringLiteral("@example.com");
        // The domain has 12 characters, so 244 letters before it make 256, the longest address
        // that passes; one more letter gives entryTooLong.
        QTest::newRow("256 characters") << QString(256 - domain.size(), 'v') + domain << "";
        QTest::newRow("257 characters") << QString(257 - domain.size(), 'v') + domain << "entryTooLong";
        QTest::newRow("5000 characters") << QString(5000, 'v') + domain << "entryTooLong";
    }
    void email()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        compareOutcome(AuthFormRules::email(text, en()), problem);
    }

    // The rule column names the function that passwords() calls, so the three pages share one
    // table. Sign-in asks for 6 characters, registration and reset for 8, and reset also wants an
    // upper-case letter, a lower-case letter and a digit.
    void passwords_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("sign-in: empty") << "signIn"
                                        << ""
                                        << "pleaseEnterPassword";
        QTest::newRow("sign-in: 5 characters") << "signIn"
                                               << "abcde"
                                               << "passwordMin6";
        QTest::newRow("sign-in: 6 characters") << "signIn"
                                               << "abcdef"
                                               << "";
        QTest::newRow("sign-in: 6 blanks count") << "signIn"
                                                 << "      "
                                                 << "";
        QTest::newRow("registration: empty") << "register"
                                             << ""
                                             << "pleaseEnterPassword";
        QTest::newRow("registration: 7 characters") << "register"
                                                    << "abcdefg"
                                                    << "passwordMin8";
        QTest::newRow("registration: 8 characters") << "register"
                                                    << "abcdefgh"
                                                    << "";
        QTest::newRow("reset: empty") << "reset"
                                      << ""
                                      << "pleaseEnterNewPassword";
        QTest::newRow("reset: 7 characters") << "reset"
                                             << "Abcdef1"
                                             << "passwordMin8";
        QTest::newRow("reset: upper, lower, digit") << "reset"
                                                    << "Abcdefg1"
                                                    << "";
        QTest::newRow("reset: no upper case") << "reset"
                                              << "abcdefg1"
                                              << "passwordUppercaseRequired";
        // The É does not count as upper case for this rule, though Unicode classes it so; a check
        // with QChar::isUpper would let this text through.
        QTest::newRow("reset: accented capitals only") << "reset"
                                                       << "Ébcdefg1"
                                                       << "passwordUppercaseRequired";
        QTest::newRow("reset: no lower case") << "reset"
                                              << "ABCDEFG1"
                                              << "passwordLowercaseRequired";
        QTest::newRow("reset: accented small letters only") << "reset"
                                                            << "ABCDEFé1"
                                                            << "passwordLowercaseRequired";
        QTest::newRow("reset: no digit") << "reset"
                                         << "Abcdefgh"
                                         << "passwordNumberRequired";
        // QChar::isDigit is true for U+0661, yet the rule does not take it as a digit. The text
        // has 8 characters, so its length is not what is refused.
        QTest::newRow("reset: Arabic-Indic digit only") << "reset"
                                                        << "Abcdefg\u0661"
                                                        << "passwordNumberRequired";
        QTest::newRow("sign-in: line feed") << "signIn"
                                            << "secret\nX-Injected: 1"
                                            << "textHasControlCharacters";
        QTest::newRow("registration: escape") << "register"
                                              << "secret\u001b[31m"
                                              << "textHasControlCharacters";
        // Without its last character this is the text that passes above. QStringLiteral is needed
        // to keep the NUL; a plain char literal would arrive as Abcdefg1 and pass.
        QTest::newRow("reset: NUL") << "reset" << QStringLiteral("Abcdefg1\u0000") << "textHasControlCharacters";
        // Unicode classes U+2028 as a separator and not as a control character, but the rule
        // refuses it with the same message.
        QTest::newRow("registration: line separator") << "register"
                                                      << "secret12\u2028"
                                                      << "textHasControlCharacters";
        QTest::newRow("sign-in: 256 characters") << "signIn" << QString(256, 'p') << "";
        QTest::newRow("sign-in: 257 characters") << "signIn" << QString(257, 'p') << "entryTooLong";
        // 8 + 4992 = 5000 characters that meet the letter and digit demands, so the length is what
        // gets refused.
        QTest::newRow("reset: 5000 characters") << "reset"
                                                << "Abcdefg1" + QString(4992, 'p') << "entryTooLong";
    }
    void passwords()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        // Any name other than signIn and register runs the reset rule, so a new rule needs its own
        // branch here or its rows would test the wrong function.
        if (rule == "signIn") {
            compareOutcome(AuthFormRules::signInPassword(text, en()), problem);
        } else if (rule == "register") {
            compareOutcome(AuthFormRules::newAccountPassword(text, en()), problem);
        } else {
            compareOutcome(AuthFormRules::resetPassword(text, en()), problem);
        }
    }

    void confirmation_data()
    {
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << ""
                               << "secret12"
                               << "pleaseConfirmPassword";
        QTest::newRow("equal") << "secret12"
                               << "secret12"
                               << "";
        // A trailing blank is part of the password: trimming before the comparison would make
        // these two match.
        QTest::newRow("trailing blank differs") << "secret12 "
                                                << "secret12"
                                                << "passwordsDoNotMatch";
        QTest::newRow("case differs") << "Secret12"
                                      << "secret12"
                                      << "passwordsDoNotMatch";
    }
    void confirmation()
    {
        QFETCH(QString, confirmation);
        QFETCH(QString, password);
        QFETCH(QString, problem);
        // The confirmation goes first and the password second. The "empty" row is the one that
        // tells the order apart, since the other rows give the same outcome with the two
        // exchanged.
        compareOutcome(AuthFormRules::confirmation(confirmation, password, en()), problem);
    }

    void answersInTheGivenLanguage()
    {
        const AppLocalizations arabic{QLocale(QStringLiteral("ar"))};
        QCOMPARE(AuthFormRules::signInPassword("abc", arabic), arabic.passwordMin6());
        // If the Arabic text equalled the English one, the check above would pass whichever
        // language the rule used.
        QVERIFY(arabic.passwordMin6() != en().passwordMin6());
    }
};

// This main creates a QCoreApplication, so the tests run without a display. The .moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AuthFormRulesTest)
#include "tst_auth_form_rules.moc"
