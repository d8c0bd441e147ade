// What every form refuses in a typed text, before it is kept or sent on.

#include "core/utils/typed_text.h"

#include <QTest>

class TypedTextTest : public QObject {
    Q_OBJECT

private slots:
    void address_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("problem");
        QTest::newRow("plain") << "http://panel.example"
                               << "";
        QTest::newRow("port, path, query") << "https://panel.example:8080/get.php?type=m3u&x=1"
                                           << "";
        QTest::newRow("user info") << "http://viewer:secret@panel.example/list.m3u"
                                   << "";
        QTest::newRow("IPv6 literal") << "http://[::1]:8080/"
                                      << "";
        QTest::newRow("blanks around") << "  https://panel.example  "
                                       << "";
        QTest::newRow("scheme alone") << "http://"
                                      << "addressNeedsHost";
        QTest::newRow("path without host") << "http:///etc/passwd"
                                           << "addressNeedsHost";
        QTest::newRow("port without host") << "http://:8080/"
                                           << "addressNeedsHost";
        QTest::newRow("no scheme") << "panel.example/list.m3u"
                                   << "addressNeedsHost";
        QTest::newRow("blank inside") << "http://panel.example/my list.m3u"
                                      << "addressHasSpaces";
        QTest::newRow("tab inside") << "http://panel\t.example"
                                    << "textHasControlCharacters";
        QTest::newRow("header smuggled in") << "http://a\r\nX-Injected: 1"
                                            << "textHasControlCharacters";
        QTest::newRow("trailing line feed") << "http://panel.example\n"
                                            << "textHasControlCharacters";
        QTest::newRow("NUL") << QStringLiteral("http://panel.example\u0000.evil") << "textHasControlCharacters";
        QTest::newRow("C1 control") << QStringLiteral("http://panel.example/\u0085") << "textHasControlCharacters";
        QTest::newRow("line separator") << QStringLiteral("http://panel.example/\u2028x") << "textHasControlCharacters";
        const QString start = QStringLiteral("http://panel.example/");
        QTest::newRow("2048 characters") << start + QString(2048 - start.size(), 'a') << "";
        QTest::newRow("2049 characters") << start + QString(2049 - start.size(), 'a') << "addressTooLong";
    }
    void address()
    {
        QFETCH(QString, address);
        QFETCH(QString, problem);
        QCOMPARE(TypedText::addressProblem(address).value_or(QString()), problem);
    }

    void entry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks and symbols") << " v i e w e r !#$ "
                                            << "";
        QTest::newRow("Arabic with a right-to-left mark") << QStringLiteral("مشاهد\u200f") << "";
        QTest::newRow("escape") << "viewer\x1b[2J"
                                << "textHasControlCharacters";
        QTest::newRow("DEL") << "viewer\x7f"
                             << "textHasControlCharacters";
        QTest::newRow("carriage return") << "viewer\r"
                                         << "textHasControlCharacters";
        QTest::newRow("paragraph separator") << QStringLiteral("viewer\u2029") << "textHasControlCharacters";
        QTest::newRow("256 characters") << QString(256, 'v') << "";
        QTest::newRow("257 characters") << QString(257, 'v') << "entryTooLong";
        QTest::newRow("5000 characters") << QString(5000, 'v') << "entryTooLong";
    }
    void entry()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QCOMPARE(TypedText::entryProblem(text).value_or(QString()), problem);
    }
};

QTEST_GUILESS_MAIN(TypedTextTest)
#include "tst_typed_text.moc"
