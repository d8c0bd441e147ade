#include "core/utils/content_metadata.h"
#include "core/utils/playlist_metadata_fallback.h"
#include "core/utils/poster_display_url.h"

#include <QTest>

namespace {

using OptionalText = std::optional<QString>;
using OptionalList = std::optional<QStringList>;

} // namespace

Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(OptionalList)

class ContentMetadataTest : public QObject {
    Q_OBJECT

private slots:
    void formatRuntimeCompact_data()
    {
        QTest::addColumn<OptionalText>("seconds"); // decimal, or none
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << OptionalText() << "";
        QTest::newRow("zero") << OptionalText("0") << "";
        QTest::newRow("negative") << OptionalText("-5") << "";
        QTest::newRow("seconds only") << OptionalText("45") << "45s";
        QTest::newRow("59 s") << OptionalText("59") << "59s";
        QTest::newRow("one minute") << OptionalText("60") << "1m";
        QTest::newRow("seconds dropped beside minutes") << OptionalText("90") << "1m";
        QTest::newRow("one hour") << OptionalText("3600") << "1h";
        QTest::newRow("two hours") << OptionalText("7200") << "2h";
        QTest::newRow("hour and minute") << OptionalText("3660") << "1h 1m";
        QTest::newRow("seconds dropped beside hours") << OptionalText("3661") << "1h 1m";
        QTest::newRow("just under two hours") << OptionalText("7199") << "1h 59m";
        QTest::newRow("more than a day") << OptionalText("90000") << "25h";
    }
    void formatRuntimeCompact()
    {
        QFETCH(OptionalText, seconds);
        QFETCH(QString, expected);
        const std::optional<qint64> value = seconds ? std::optional<qint64>(seconds->toLongLong()) : std::nullopt;
        QCOMPARE(::formatRuntimeCompact(value), expected);
    }

    void isPlaceholder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        for (const char* word : {"", "  ", "n/a", "N/A", "na", "-", "tbd", "TBD", "...", "null", "None", " none "}) {
            QTest::addRow("placeholder '%s'", word) << QString::fromUtf8(word) << true;
        }
        QTest::newRow("em dash") << QStringLiteral(" \u2014 ") << true;
        QTest::newRow("real text") << "Heat" << false;
        QTest::newRow("placeholder inside text") << "n/a yet" << false;
        QTest::newRow("two dashes") << "--" << false;
    }
    void isPlaceholder()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(PlaylistMetadataFallback::isPlaceholder(text), expected);
    }

    void fallbackString_data()
    {
        QTest::addColumn<OptionalText>("primary");
        QTest::addColumn<OptionalText>("fallback");
        QTest::addColumn<OptionalText>("expected");
        QTest::newRow("primary wins, trimmed")
            << OptionalText(" Real ") << OptionalText("Other") << OptionalText("Real");
        QTest::newRow("placeholder falls back")
            << OptionalText("TBD") << OptionalText("  Plot ") << OptionalText("Plot");
        QTest::newRow("absent falls back") << OptionalText() << OptionalText("Plot") << OptionalText("Plot");
        QTest::newRow("both placeholders") << OptionalText("\u2014") << OptionalText("none") << OptionalText();
        QTest::newRow("fallback absent") << OptionalText("n/a") << OptionalText() << OptionalText();
    }
    void fallbackString()
    {
        QFETCH(OptionalText, primary);
        QFETCH(OptionalText, fallback);
        QFETCH(OptionalText, expected);
        QCOMPARE(PlaylistMetadataFallback::string(primary, fallback), expected);
    }

    void fallbackLists_data()
    {
        QTest::addColumn<OptionalList>("primary");
        QTest::addColumn<OptionalList>("fallback");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("primary entries kept untrimmed") << OptionalList(QStringList{" A ", "", "  ", "B"})
                                                        << OptionalList(QStringList{"C"}) << QStringList{" A ", "B"};
        QTest::newRow("blank primary falls back")
            << OptionalList(QStringList{" ", ""}) << OptionalList(QStringList{"C", " ", "D"}) << QStringList{"C", "D"};
        QTest::newRow("absent primary falls back")
            << OptionalList() << OptionalList(QStringList{"C"}) << QStringList{"C"};
        QTest::newRow("no fallback") << OptionalList(QStringList{""}) << OptionalList() << QStringList{};
    }
    void fallbackLists()
    {
        QFETCH(OptionalList, primary);
        QFETCH(OptionalList, fallback);
        QFETCH(QStringList, expected);
        QCOMPARE(PlaylistMetadataFallback::cast(primary, fallback), expected);
        QCOMPARE(PlaylistMetadataFallback::genres(primary, fallback), expected);
    }

    void upgradeInsecureMediaUrl_data()
    {
        QTest::addColumn<OptionalText>("url");
        QTest::addColumn<OptionalText>("expected");
        QTest::newRow("http becomes https")
            << OptionalText("http://img.example/a.jpg") << OptionalText("https://img.example/a.jpg");
        QTest::newRow("trimmed first") << OptionalText("  http://img.example/a.jpg ")
                                       << OptionalText("https://img.example/a.jpg");
        QTest::newRow("capital scheme unchanged")
            << OptionalText("HTTP://img.example/a.jpg") << OptionalText("HTTP://img.example/a.jpg");
        QTest::newRow("https unchanged") << OptionalText("https://img.example/a.jpg")
                                         << OptionalText("https://img.example/a.jpg");
        QTest::newRow("http inside the address unchanged")
            << OptionalText("https://proxy.example/?u=http://a") << OptionalText("https://proxy.example/?u=http://a");
        QTest::newRow("blank") << OptionalText("   ") << OptionalText();
        QTest::newRow("absent") << OptionalText() << OptionalText();
    }
    void upgradeInsecureMediaUrl()
    {
        QFETCH(OptionalText, url);
        QFETCH(OptionalText, expected);
        QCOMPARE(::upgradeInsecureMediaUrl(url), expected);
        QCOMPARE(::posterDisplayUrl(url), expected);
    }
};

QTEST_GUILESS_MAIN(ContentMetadataTest)
#include "tst_content_metadata.moc"
