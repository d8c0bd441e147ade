// Request addresses: joining paths to the API base, encoding of path segments and
// query values, and which addresses count as the API's.

#include "core/api/api_url.h"

#include <QTest>

class ApiUrlTest : public QObject {
    Q_OBJECT

private slots:
    void joinsPathsUnderTheBase_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        const QString base = QStringLiteral("https://api.example/api/v1/");
        QTest::newRow("leading slash") << base << "/auth/login"
                                       << "https://api.example/api/v1/auth/login";
        QTest::newRow("no leading slash") << base << "app/release"
                                          << "https://api.example/api/v1/app/release";
        QTest::newRow("doubled slashes") << base << "//profiles//p1/"
                                         << "https://api.example/api/v1/profiles/p1/";
        QTest::newRow("base without trailing slash") << "https://api.example/api/v1"
                                                     << "profiles"
                                                     << "https://api.example/api/v1/profiles";
        QTest::newRow("encoded segment kept") << base << "/movies/a%2Fb%2Bc%20d"
                                              << "https://api.example/api/v1/movies/a%2Fb%2Bc%20d";
        QTest::newRow("port kept") << "http://127.0.0.1:8080/api/v1/"
                                   << "/profiles"
                                   << "http://127.0.0.1:8080/api/v1/profiles";
        QTest::newRow("absolute address as it is") << base << "https://img.example/a//b.png"
                                                   << "https://img.example/a//b.png";
        QTest::newRow("empty path") << base << ""
                                    << "https://api.example/api/v1/";
    }

    void joinsPathsUnderTheBase()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(joinApiUrl(QUrl(base), path).toString(QUrl::FullyEncoded), expected);
    }

    void encodesQueryValuesAfterJoining()
    {
        const QUrl url = joinApiUrl(
            QUrl("https://api.example/api/v1/"), "/search", {{"q", "a+b c/d?&=#"}, {"ünï", "x"}, {"empty", ""}});
        QCOMPARE(url.toString(QUrl::FullyEncoded),
            QString("https://api.example/api/v1/search?q=a%2Bb%20c%2Fd%3F%26%3D%23&%C3%BCn%C3%AF=x&empty="));
    }

    void encodesLikeEncodeUriComponent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plus") << "a+b"
                              << "a%2Bb";
        QTest::newRow("space") << "a b"
                               << "a%20b";
        QTest::newRow("delimiters") << "/?#&=:;,@$"
                                    << "%2F%3F%23%26%3D%3A%3B%2C%40%24";
        QTest::newRow("kept marks") << "AZaz09-_.!~*'()"
                                    << "AZaz09-_.!~*'()";
        QTest::newRow("percent") << "100%"
                                 << "100%25";
        QTest::newRow("non-ASCII as UTF-8") << "é😀"
                                            << "%C3%A9%F0%9F%98%80";
        QTest::newRow("empty") << ""
                               << "";
    }

    void encodesLikeEncodeUriComponent()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(encodeUriComponent(text), expected);
        QCOMPARE(encodePathSegment(text), expected);
    }

    void tellsApiAddressesFromOthers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("underBase");
        QTest::newRow("relative") << "/profiles" << true;
        QTest::newRow("relative without slash") << "app/release" << true;
        QTest::newRow("absolute under the base") << "https://api.example/api/v1/profiles?x=1" << true;
        QTest::newRow("the base itself") << "https://api.example/api/v1" << true;
        QTest::newRow("another host") << "https://img.example/api/v1/a.png" << false;
        QTest::newRow("same host outside the API") << "https://api.example/images/a.png" << false;
        QTest::newRow("sibling prefix") << "https://api.example/api/v10/x" << false;
        QTest::newRow("climbing out") << "https://api.example/api/v1/../images/a.png" << false;
        QTest::newRow("other port") << "https://api.example:8443/api/v1/profiles" << false;
        QTest::newRow("other scheme") << "http://api.example/api/v1/profiles" << false;
        QTest::newRow("user part") << "https://someone@api.example/api/v1/profiles" << false;
        QTest::newRow("empty host") << "https:///api/v1/x" << false;
        QTest::newRow("empty host, no path") << "https://" << false;
        QTest::newRow("default port written out") << "https://api.example:443/api/v1/profiles" << true;
        QTest::newRow("host in capitals") << "https://API.example/api/v1/profiles" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://api.example/api/v1/profiles" << true;
    }

    void tellsApiAddressesFromOthers()
    {
        QFETCH(QString, path);
        QFETCH(bool, underBase);
        QCOMPARE(isUnderApiBase(QUrl("https://api.example/api/v1/"), path), underBase);
    }
};

QTEST_GUILESS_MAIN(ApiUrlTest)
#include "tst_api_url.moc"
