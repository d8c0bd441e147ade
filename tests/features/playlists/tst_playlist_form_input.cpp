// The playlist form's rules without a page: which text each field refuses, and when a
// connection test may run and against which credentials.

#include "features/playlists/domain/playlist_form_input.h"

#include <QTest>

class TestPlaylistFormInput : public QObject {
    Q_OBJECT

private slots:
    void fieldRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("name of 100 after trimming") << "name"
                                                    << "  " + QString(100, 'n') + "  "
                                                    << "";
        QTest::newRow("name of 101") << "name" << QString(101, 'n') << "nameTooLong";
        QTest::newRow("name of blanks") << "name"
                                        << " \t "
                                        << "playlistNameRequired";
        QTest::newRow("url with blanks around") << "url"
                                                << "  https://panel.example  "
                                                << "";
        QTest::newRow("url, plain http") << "url"
                                         << "http://panel.example"
                                         << "";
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
    }
    void fieldRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        const std::optional<QString> refused = field == "name" ? PlaylistFormInput::nameError(text)
            : field == "url"                                   ? PlaylistFormInput::urlError(text)
                                                               : PlaylistFormInput::optionalUrlError(text);
        QCOMPARE(refused.value_or(QString()), refusal);
    }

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
        QTest::newRow("edited xtream, both blank") << PlaylistSourceType::Xtream << true << " "
                                                   << "" << true << true;
        QTest::newRow("edited xtream, user name only") << PlaylistSourceType::Xtream << true << "u"
                                                       << "" << false << false;
        QTest::newRow("edited xtream, blank password counts") << PlaylistSourceType::Xtream << true << ""
                                                              << " " << false << false;
        QTest::newRow("edited m3u never uses stored ones") << PlaylistSourceType::M3u << true << ""
                                                           << "" << true << false;
    }
    void connectionTestCredentials()
    {
        QFETCH(PlaylistSourceType, type);
        QFETCH(bool, editing);
        PlaylistFormInput input;
        input.sourceType = type;
        QFETCH(QString, username);
        QFETCH(QString, password);
        input.username = username;
        input.password = password;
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
        const TestPlaylistConnectionRequest request = input.testRequest();
        QCOMPARE(request.serverUrl, QStringLiteral("http://panel.example"));
        QCOMPARE(request.username, std::optional(QStringLiteral("viewer")));
        QCOMPARE(request.password, std::optional(QStringLiteral(" secret ")));
        QCOMPARE(request.fetchUserAgent, std::nullopt);
        // The create request keeps what was typed.
        QCOMPARE(input.createRequest().username, std::optional(QStringLiteral(" viewer ")));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistFormInput)
#include "tst_playlist_form_input.moc"
