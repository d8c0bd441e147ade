#include "core/utils/address_redaction.h"
#include "core/utils/stream_proxy_url.h"
#include "core/utils/tv_approve_qr_url.h"

#include <QTest>

Q_DECLARE_METATYPE(WebStreamOptions)

namespace {

const QString base = QStringLiteral("https://api.tavrin.test/api/v1/");

QString proxied(const QString& encodedUrl, const QString& encodedToken, bool autoHls = false)
{
    return base + "stream-proxy?url=" + encodedUrl + "&token=" + encodedToken + (autoHls ? "&hls=auto" : "");
}

} // namespace

class StreamProxyUrlTest : public QObject {
    Q_OBJECT

private slots:
    void webStreamUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("token");
        QTest::addColumn<WebStreamOptions>("options");
        QTest::addColumn<QString>("expected");

        const WebStreamOptions plain;
        const WebStreamOptions hls{.preferHls = true};
        const WebStreamOptions mp4{.forceMp4 = true};
        const WebStreamOptions autoHls{.autoHls = true};
        const WebStreamOptions all{.preferHls = true, .forceMp4 = true, .autoHls = true};

        QTest::newRow("https is played directly") << "https://cdn.example/live/1.ts"
                                                  << "tok" << all << "https://cdn.example/live/1.ts";
        QTest::newRow("other schemes are played directly") << "rtmp://cdn.example/live"
                                                           << "tok" << plain << "rtmp://cdn.example/live";
        QTest::newRow("capital HTTP is proxied") << "HTTP://Host/a.ts"
                                                 << "tok" << plain << proxied("HTTP%3A%2F%2FHost%2Fa.ts", "tok");
        QTest::newRow("hls: ts extension") << "http://h/live/1.ts"
                                           << "tok" << hls << proxied("http%3A%2F%2Fh%2Flive%2F1.m3u8", "tok");
        QTest::newRow("hls: extension before the query, query kept")
            << "http://h/v/1.mkv?x=1&y=2"
            << "tok" << hls << proxied("http%3A%2F%2Fh%2Fv%2F1.m3u8%3Fx%3D1%26y%3D2", "tok");
        QTest::newRow("hls: mpegts is one extension") << "http://h/v/1.mpegts"
                                                      << "tok" << hls << proxied("http%3A%2F%2Fh%2Fv%2F1.m3u8", "tok");
        QTest::newRow("hls: no extension, appended")
            << "http://h/live/1"
            << "tok" << hls << proxied("http%3A%2F%2Fh%2Flive%2F1.m3u8", "tok");
        QTest::newRow("hls: no extension, before the query")
            << "http://h/live/1?u=a"
            << "tok" << hls << proxied("http%3A%2F%2Fh%2Flive%2F1.m3u8%3Fu%3Da", "tok");
        QTest::newRow("hls: capital TS does not match, extension added after it")
            << "http://h/live/1.TS"
            << "tok" << hls << proxied("http%3A%2F%2Fh%2Flive%2F1.TS.m3u8", "tok");
        QTest::newRow("hls: an extension inside the path is left alone")
            << "http://h/a.ts/b.mp4"
            << "tok" << hls << proxied("http%3A%2F%2Fh%2Fa.ts%2Fb.m3u8", "tok");
        QTest::newRow("hls: existing m3u8 unchanged") << "http://h/p.m3u8"
                                                      << "tok" << hls << proxied("http%3A%2F%2Fh%2Fp.m3u8", "tok");
        QTest::newRow("hls: a trailing newline is not the end")
            << "http://h/p.ts\n"
            << "tok" << hls << proxied("http%3A%2F%2Fh%2Fp.ts%0A.m3u8", "tok");
        QTest::newRow("mp4: mp4 unchanged") << "http://h/m/1.mp4"
                                            << "tok" << mp4 << proxied("http%3A%2F%2Fh%2Fm%2F1.mp4", "tok");
        QTest::newRow("mp4: ts becomes mp4") << "http://h/m/1.ts"
                                             << "tok" << mp4 << proxied("http%3A%2F%2Fh%2Fm%2F1.mp4", "tok");
        QTest::newRow("mp4: no extension, before the query")
            << "http://h/m/1?a=b"
            << "tok" << mp4 << proxied("http%3A%2F%2Fh%2Fm%2F1.mp4%3Fa%3Db", "tok");
        QTest::newRow("both: only the HLS rewriting") << "http://h/m/1.ts"
                                                      << "tok" << WebStreamOptions{.preferHls = true, .forceMp4 = true}
                                                      << proxied("http%3A%2F%2Fh%2Fm%2F1.m3u8", "tok");
        QTest::newRow("auto hls keeps the address")
            << "http://h/m/1.mkv"
            << "tok" << autoHls << proxied("http%3A%2F%2Fh%2Fm%2F1.mkv", "tok", true);
        QTest::newRow("token plus and slash encoded")
            << "http://h/1.ts"
            << "a+b/c=" << plain << proxied("http%3A%2F%2Fh%2F1.ts", "a%2Bb%2Fc%3D");
        QTest::newRow("unreserved characters and blanks")
            << "http://h/(a)!~*' b.ts"
            << "t" << plain << proxied("http%3A%2F%2Fh%2F(a)!~*'%20b.ts", "t");
    }
    void webStreamUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, token);
        QFETCH(WebStreamOptions, options);
        QFETCH(QString, expected);
        QCOMPARE(::webStreamUrl(url, token, base, options), expected);
    }

    void webStreamUrlJoinsABaseWithoutSlash()
    {
        QCOMPARE(::webStreamUrl("http://h/1.ts", "t", "http://127.0.0.1:8080/api/v1"),
            QStringLiteral("http://127.0.0.1:8080/api/v1/stream-proxy?url=http%3A%2F%2Fh%2F1.ts&token=t"));
    }

    // A stream-proxy address reaches a log line with its token masked.
    void redactionMasksTheProxyToken_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("token in the middle") << proxied("u", "SECRET%2B1", true) << proxied("u", "***", true);
        QTest::newRow("token last") << proxied("u", "SECRET") << proxied("u", "***");
        QTest::newRow("no token") << "https://cdn.example/a.ts"
                                  << "https://cdn.example/a.ts";
    }
    void redactionMasksTheProxyToken()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(redactAddressCredentials(address), expected);
    }

    void tvApproveQrUrl_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("apiBase");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank between groups") << "123 456" << base << "https://api.tavrin.test/pair/123456";
        QTest::newRow("hyphens") << "12-34-56" << base << "https://api.tavrin.test/pair/123456";
        QTest::newRow("other digits are not 0-9")
            << QStringLiteral("12\u0663") << base << "https://api.tavrin.test/pair/12";
        QTest::newRow("empty code") << "" << base << "https://api.tavrin.test/pair/";
        QTest::newRow("host with port, always https") << "42"
                                                      << "http://127.0.0.1:8080/api/v1/"
                                                      << "https://127.0.0.1:8080/pair/42";
    }
    void tvApproveQrUrl()
    {
        QFETCH(QString, code);
        QFETCH(QString, apiBase);
        QFETCH(QString, expected);
        QCOMPARE(::tvApproveQrUrl(code, apiBase), expected);
    }

    void tvApproveQrUrlUsesTheBuildsApiHost()
    {
        const QString address = ::tvApproveQrUrl("1-2");
        QVERIFY2(address.startsWith("https://") && address.endsWith("/pair/12"), qPrintable(address));
    }
};

QTEST_GUILESS_MAIN(StreamProxyUrlTest)
#include "tst_stream_proxy_url.moc"
