// Stream and playlist addresses lose every credential before they reach a log line or
// an error text, also where one address is carried percent-encoded inside another.

#include "core/utils/address_redaction.h"

#include <QTest>
#include <QUrl>

namespace {

// `address` carried in the stream proxy's query, encoded as the proxy address encodes it.
QString carried(const QString& address, const QString& token)
{
    return "https://api.example/api/v1/stream-proxy?url=" + QString::fromLatin1(QUrl::toPercentEncoding(address, "*"))
        + "&token=" + token;
}

} // namespace

class AddressRedactionTest : public QObject {
    Q_OBJECT

private slots:
    void masksEveryCredential_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("xtream live") << "http://panel.example:8080/live/alice/s3cret/1234.ts"
                                     << "http://panel.example:8080/live/***/***/1234.ts";
        QTest::newRow("xtream movie") << "http://panel.example/movie/alice/s3cret/77.mkv"
                                      << "http://panel.example/movie/***/***/77.mkv";
        QTest::newRow("xtream series, any case") << "http://panel.example/Series/alice/s3cret/9.mp4?x=1"
                                                 << "http://panel.example/Series/***/***/9.mp4?x=1";
        QTest::newRow("panel queries") << "http://panel.example/get.php?username=alice&password=s%3Dcret&type=m3u"
                                       << "http://panel.example/get.php?username=***&password=***&type=m3u";
        QTest::newRow("user info") << "rtmp://alice:s3cret@media.example/app/stream"
                                   << "rtmp://***@media.example/app/stream";
        QTest::newRow("user name only") << "https://alice@media.example/a.m3u8"
                                        << "https://***@media.example/a.m3u8";
        QTest::newRow("proxied xtream address")
            << "https://api.example/api/v1/stream-proxy?url=http%3A%2F%2Fpanel%3A8080%2Flive%2Falice%2Fs3cret%2F1.m3u8"
               "&token=abc.def"
            << "https://api.example/api/v1/stream-proxy?url=http%3A%2F%2Fpanel%3A8080%2Flive%2F***%2F***%2F1.m3u8"
               "&token=***";
        QTest::newRow("proxied address with user info and queries")
            << "https://h/stream-proxy?url=http%3A%2F%2Falice%3As3cret%40panel%2Fa.ts%3Fusername%3Dbob%26password%3Dpw"
               "&token=t"
            << "https://h/stream-proxy?url=http%3A%2F%2F***%40panel%2Fa.ts%3Fusername%3D***%26password%3D***&token=***";
        QTest::newRow("within an error text")
            << "Failed to open http://panel/live/alice/s3cret/5.ts: 403 (full URL: http://u:p@x/y?token=q&a=1)"
            << "Failed to open http://panel/live/***/***/5.ts: 403 (full URL: http://***@x/y?token=***&a=1)";
        QTest::newRow("xtream timeshift") << "http://panel.example:8080/timeshift/alice/s3cret/60/2024-01-01:10-00/5.ts"
                                          << "http://panel.example:8080/timeshift/***/***/60/2024-01-01:10-00/5.ts";
        QTest::newRow("encoded @ in the password") << "http://user:p%40ss@host/a.ts"
                                                   << "http://***@host/a.ts";
        QTest::newRow("encoded / in the password") << "http://user:pa%2Fss@host/a.ts"
                                                   << "http://***@host/a.ts";
        QTest::newRow("plain / in the password") << "http://user:pa/ss@host/a.ts"
                                                 << "http://***@host/a.ts";
        QTest::newRow("& in the password") << "http://user:pa&ss@host/a.ts?x=1"
                                           << "http://***@host/a.ts?x=1";
        QTest::newRow("' in the password") << "http://user:it's@host/a.ts"
                                           << "http://***@host/a.ts";
        QTest::newRow("@ in the password") << "http://user:p@ss@host:81/a.ts"
                                           << "http://***@host:81/a.ts";
        QTest::newRow("@ in an xtream path password") << "http://panel/live/demo/p@ss/7.ts"
                                                      << "http://panel/live/***/***/7.ts";
        QTest::newRow("& in an xtream path password") << "http://panel/live/demo/pa&ss/7.ts"
                                                      << "http://panel/live/***/***/7.ts";
        QTest::newRow("encoded / in an xtream path password") << "http://panel/movie/demo/pa%2Fss/7.mkv"
                                                              << "http://panel/movie/***/***/7.mkv";
        QTest::newRow("' in a password parameter") << "http://panel/get.php?username=demo&password=it's&type=m3u"
                                                   << "http://panel/get.php?username=***&password=***&type=m3u";
        QTest::newRow("encoded & in a password parameter") << "http://panel/get.php?password=pa%26ss&type=m3u"
                                                           << "http://panel/get.php?password=***&type=m3u";
        QTest::newRow("nothing to mask") << "http://cdn.example/live/index.m3u8?mytoken=abc&user=1"
                                         << "http://cdn.example/live/index.m3u8?mytoken=abc&user=1";
        QTest::newRow("an @ in the path is no user info") << "http://cdn.example/a/b@c.ts"
                                                          << "http://cdn.example/a/b@c.ts";
    }

    // Each case as it stands, and carried percent-encoded inside a stream-proxy address.
    void masksEveryCredential()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(redactAddressCredentials(text), masked);
        QCOMPARE(redactAddressCredentials(carried(text, "abc")), carried(masked, "***"));
    }
};

QTEST_GUILESS_MAIN(AddressRedactionTest)
#include "tst_address_redaction.moc"
