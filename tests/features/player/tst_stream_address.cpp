// Stream addresses are written to the log with every token masked.

#include "features/player/domain/stream_address.h"

#include <QTest>

class StreamAddressTest : public QObject {
    Q_OBJECT

private slots:
    // A value ends at "&" or, within an encoded address, at "%26"; what follows must survive, such
    // as the hls flag.
    void masksEveryTokenValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("proxy address")
            << "https://api.example/api/v1/stream-proxy?url=http%3A%2F%2Fa%2Fb.ts&token=abc.def-1"
            << "https://api.example/api/v1/stream-proxy?url=http%3A%2F%2Fa%2Fb.ts&token=***";
        QTest::newRow("followed by a flag") << "https://h/stream-proxy?url=x&token=abc&hls=auto"
                                            << "https://h/stream-proxy?url=x&token=***&hls=auto";
        QTest::newRow("first parameter") << "http://h/s?token=abc&url=x"
                                         << "http://h/s?token=***&url=x";
        // The inner token is introduced by %3D instead of "=", and its masking stops before %26,
        // so q%3D1 stays. Both the inner and the outer token are masked.
        QTest::newRow("encoded inside the source address")
            << "https://h/stream-proxy?url=http%3A%2F%2Fp%2Fs.m3u8%3Ftoken%3Dinner%26q%3D1&token=outer"
            << "https://h/stream-proxy?url=http%3A%2F%2Fp%2Fs.m3u8%3Ftoken%3D***%26q%3D1&token=***";
        // The name is matched in any case but kept as written; only the value is replaced.
        QTest::newRow("other token names, any case") << "Failed to open http://h/a?Access_Token=x1&refresh_token=y2"
                                                     << "Failed to open http://h/a?Access_Token=***&refresh_token=***";
        // A "'" may belong to the value, so the closing quote goes with it.
        QTest::newRow("within a sentence") << "open 'http://h/a?token=abc' failed"
                                           << "open 'http://h/a?token=*** failed";
        // "mytoken" merely ends in a token name and is left alone, so a name has to match from its
        // beginning.
        QTest::newRow("no token") << "http://h/vod/1.ts?mytoken=abc"
                                  << "http://h/vod/1.ts?mytoken=abc";
    }

    void masksEveryTokenValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        // The whole text is compared, so a change outside the token values fails as well.
        QCOMPARE(StreamAddress::redacted(text), masked);
    }
};

QTEST_GUILESS_MAIN(StreamAddressTest)
#include "tst_stream_address.moc"
