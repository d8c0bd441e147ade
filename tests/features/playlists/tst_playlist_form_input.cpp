// The playlist form's rules without a page: which text each field refuses, and when a
// connection test may run and against which credentials.

#include "features/playlists/domain/playlist_form_input.h"

#include <QHash>
#include <QTest>

// The rules are called directly and answer with the name of a message, such as "nameTooLong", not
// with the sentence the viewer reads. An accepted text gives no value.
class TestPlaylistFormInput : public QObject {
    Q_OBJECT

private slots:
    // The first column picks the rule and the last names the expected refusal, empty when the text
    // is accepted. Where a text breaks more than one rule, the row also fixes which refusal wins.
    void fieldRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        // 104 characters are typed, but the blanks are trimmed before counting, which leaves
        // exactly 100.
        QTest::newRow("name of 100 after trimming") << "name"
                                                    << "  " + QString(100, 'n') + "  "
                                                    << "";
        QTest::newRow("name of 101") << "name" << QString(101, 'n') << "nameTooLong";
        // A tab is a control character too, yet the name counts as missing: outer whitespace is
        // gone before anything else is judged.
        QTest::newRow("name of blanks") << "name"
                                        << " \t "
                                        << "playlistNameRequired";
        QTest::newRow("url with blanks around") << "url"
                                                << "  https://panel.example  "
                                                << "";
        QTest::newRow("url, plain http") << "url"
                                         << "http://panel.example"
                                         << "";
        // The same blank text is accepted for the guide further down, because that address is
        // optional.
        QTest::newRow("url, blank") << "url"
                                    << "   "
                                    << "pleaseEnterUrl";
        QTest::newRow("url, upper-case scheme") << "url"
                                                << "HTTP://panel.example"
                                                << "urlMustStartWithHttp";
        QTest::newRow("url, no scheme") << "url"
                                        << "panel.example"
                                        << "urlMustStartWithHttp";
        QTest::newRow("url, scheme only half") << "url"
                                               << "http:/panel.example"
                                               << "urlMustStartWithHttp";
        QTest::newRow("guide, blank") << "guide"
                                      << "  "
                                      << "";
        QTest::newRow("guide, other scheme") << "guide"
                                             << "ftp://guide.example"
                                             << "urlMustStartWithHttp";
        QTest::newRow("guide, https") << "guide"
                                      << "https://guide.example/epg.xml"
                                      << "";
        // QStringLiteral keeps the NUL inside the string. Built from a plain C string, the text
        // would end at "Ho" and be accepted.
        QTest::newRow("name with NUL") << "name" << QStringLiteral("Ho\u0000me") << "textHasControlCharacters";
        // The hexadecimal escape ends at the bracket, so this is one escape character followed by
        // "[2J".
        QTest::newRow("name with escape") << "name"
                                          << "Home\x1b[2J"
                                          << "textHasControlCharacters";
        QTest::newRow("name with a line break") << "name"
                                                << "Home\nOther"
                                                << "textHasControlCharacters";
        // Shown isolated wherever it is placed in a sentence.
        QTest::newRow("name with a right-to-left override") << "name" << QStringLiteral("\u202eHome") << "";
        // Scheme and host are in order, so the line break alone is what gets this refused.
        QTest::newRow("url, header smuggled in") << "url"
                                                 << "http://a\r\nX-Injected: 1"
                                                 << "textHasControlCharacters";
        QTest::newRow("url, scheme alone") << "url"
                                           << "http://"
                                           << "addressNeedsHost";
        // After the third slash the path begins at once, so the host between the second and third
        // slash is empty.
        QTest::newRow("url, path without host") << "url"
                                                << "http:///etc/passwd"
                                                << "addressNeedsHost";
        // Outer blanks are trimmed away, but a blank within the address is refused.
        QTest::newRow("url, blank inside") << "url"
                                           << "http://panel.example/a b.m3u"
                                           << "addressHasSpaces";
        QTest::newRow("url, 2049 characters") << "url"
                                              << "http://panel.example/" + QString(2028, 'a') << "addressTooLong";
        QTest::newRow("guide, scheme alone") << "guide"
                                             << "https://"
                                             << "addressNeedsHost";
        // 256 characters pass and 5000 do not. The two rows leave open where exactly between them
        // the limit lies.
        QTest::newRow("user name of 256") << "credential" << QString(256, 'u') << "";
        QTest::newRow("user name of 5000") << "credential" << QString(5000, 'u') << "entryTooLong";
        // The line feed is at the very end, where trimming would remove it. A password is judged
        // as typed, so it is still found.
        QTest::newRow("password with a line feed") << "credential"
                                                   << "secret\n"
                                                   << "textHasControlCharacters";
        // Blanks inside are normal in a User-Agent, unlike in an address.
        QTest::newRow("User-Agent") << "userAgent"
                                    << "VLC/3.0.18 LibVLC/3.0.18"
                                    << "";
        QTest::newRow("User-Agent with CR/LF") << "userAgent"
                                               << "VLC\r\nX-Injected: 1"
                                               << "textHasControlCharacters";
        QTest::newRow("referer, blank") << "referer"
                                        << " "
                                        << "";
        QTest::newRow("referer, panel address") << "referer"
                                                << "http://panel.example/"
                                                << "";
        // The URL rule answers the same text with "urlMustStartWithHttp"; the referer rule has its
        // own answer.
        QTest::newRow("referer, no host") << "referer"
                                          << "panel.example"
                                          << "addressNeedsHost";
        QTest::newRow("referer with CR/LF") << "referer"
                                            << "http://panel.example/\r\nX-Injected: 1"
                                            << "textHasControlCharacters";
    }
    void fieldRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        using Rule = std::optional<QString> (*)(const QString&);
        // The keys are the values of the "field" column. value() returns a null function pointer
        // for an unknown key, and calling that would crash, so a row for a new field needs its
        // entry here first.
        const QHash<QString, Rule> rules{{"name", &PlaylistFormInput::nameError}, {"url", &PlaylistFormInput::urlError},
            {"guide", &PlaylistFormInput::optionalUrlError}, {"credential", &PlaylistFormInput::credentialError},
            {"userAgent", &PlaylistFormInput::userAgentError}, {"referer", &PlaylistFormInput::refererError}};
        const std::optional<QString> refused = rules.value(field)(text);
        // An accepted text gives no value, which is turned into the empty string the table uses
        // for it.
        QCOMPARE(refused.value_or(QString()), refusal);
    }

    // "allowed" is whether a test may run at all, "stored" whether it uses the credentials the
    // cloud keeps. The second is expected just for an edited Xtream playlist with both fields
    // blank.
    void connectionTestCredentials_data()
    {
        QTest::addColumn<PlaylistSourceType>("type");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("m3u needs none") << PlaylistSourceType::M3u << false << ""
                                        << "" << true << false;
        QTest::newRow("new xtream without credentials") << PlaylistSourceType::Xtream << false << ""
                                                        << "" << false << false;
        QTest::newRow("new xtream with both") << PlaylistSourceType::Xtream << false << "u"
                                              << "p" << true << false;
        // A user name of one blank counts as empty, so this is still a test of what is stored.
        QTest::newRow("edited xtream, both blank") << PlaylistSourceType::Xtream << true << " "
                                                   << "" << true << true;
        QTest::newRow("edited xtream, user name only") << PlaylistSourceType::Xtream << true << "u"
                                                       << "" << false << false;
        // A blank may be part of a password, so it counts as typed. With no user name beside it
        // the pair is incomplete, and the test is not allowed.
        QTest::newRow("edited xtream, blank password counts") << PlaylistSourceType::Xtream << true << ""
                                                              << " " << false << false;
        QTest::newRow("edited m3u never uses stored ones") << PlaylistSourceType::M3u << true << ""
                                                           << "" << true << false;
    }
    void connectionTestCredentials()
    {
        QFETCH(PlaylistSourceType, type);
        // Whether a playlist is being edited is not part of the input; it is handed to both
        // questions as an argument.
        QFETCH(bool, editing);
        PlaylistFormInput input;
        input.sourceType = type;
        QFETCH(QString, username);
        QFETCH(QString, password);
        input.username = username;
        input.password = password;
        // QTEST takes the expected value from the named column, so "allowed" and "stored" need no
        // fetch.
        QTEST(input.canTest(editing), "allowed");
        QTEST(input.testsSavedCredentials(editing), "stored");
    }

    void testRequestTrimsTheUserNameButNotThePassword()
    {
        PlaylistFormInput input;
        input.serverUrl = " http://panel.example ";
        input.username = " viewer ";
        input.password = " secret ";
        input.fetchUserAgent = "  ";
        // The input itself stays as typed. Trimming happens while the request is built, so the
        // same object can still give a create request with the blanks.
        const TestPlaylistConnectionRequest request = input.testRequest();
        QCOMPARE(request.serverUrl, QStringLiteral("http://panel.example"));
        QCOMPARE(request.username, std::optional(QStringLiteral("viewer")));
        QCOMPARE(request.password, std::optional(QStringLiteral(" secret ")));
        // A field of nothing but blanks becomes no value at all, so the request carries no
        // User-Agent rather than an empty one.
        QCOMPARE(request.fetchUserAgent, std::nullopt);
        // The create request keeps what was typed.
        QCOMPARE(input.createRequest().username, std::optional(QStringLiteral(" viewer ")));
    }
};

// Plain value types and static rules: no window is needed, so no GUI application is started.
QTEST_GUILESS_MAIN(TestPlaylistFormInput)
#include "tst_playlist_form_input.moc"
