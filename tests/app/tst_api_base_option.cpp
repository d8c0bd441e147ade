#include "api_base_option.h"

#include <QTest>

class TestApiBaseOption : public QObject {
    Q_OBJECT

private slots:
    void choosesTheAddress_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("chosen"); // empty: the build's base; "!": refused

        QTest::newRow("nothing given") << QStringList{"app"} << QString() << QString();
        QTest::newRow("option") << QStringList{"app", "--api-base", "https://cloud.example/api/v1/"} << QString()
                                << "https://cloud.example/api/v1/";
        QTest::newRow("option wins over the environment")
            << QStringList{"app", "--api-base", "http://127.0.0.1:4000/api/v1/"} << "https://other.example/api/v1/"
            << "http://127.0.0.1:4000/api/v1/";
        QTest::newRow("environment") << QStringList{"app"} << "http://localhost:4000/api/v1"
                                     << "http://localhost:4000/api/v1/";
        QTest::newRow("loopback v6") << QStringList{"app", "--api-base", "http://[::1]:4000/api/v1/"} << QString()
                                     << "http://[::1]:4000/api/v1/";
        QTest::newRow("plain http elsewhere")
            << QStringList{"app", "--api-base", "http://cloud.example/api/v1/"} << QString() << "!";
        QTest::newRow("plain http to a look-alike host") << QStringList{"app"} << "http://127.0.0.1.example/api/v1/"
                                                         << "!";
        QTest::newRow("another scheme") << QStringList{"app"} << "file:///tmp/api/"
                                        << "!";
        QTest::newRow("credentials in the address")
            << QStringList{"app", "--api-base", "https://user:secret@cloud.example/api/v1/"} << QString() << "!";
        QTest::newRow("option without a value") << QStringList{"app", "--api-base"} << QString() << "!";
        QTest::newRow("not an address") << QStringList{"app", "--api-base", "cloud"} << QString() << "!";
    }

    void choosesTheAddress()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(QString, chosen);

        const auto choice = chooseApiBase(arguments, environment);
        if (chosen == QLatin1String("!")) {
            QVERIFY(std::holds_alternative<ApiBaseRefusal>(choice));
            QVERIFY(!std::get<ApiBaseRefusal>(choice).reason.contains(QLatin1String("secret")));
            return;
        }
        QVERIFY(std::holds_alternative<ApiBaseChoice>(choice));
        QCOMPARE(std::get<ApiBaseChoice>(choice).address.toString(), chosen);
    }
};

QTEST_GUILESS_MAIN(TestApiBaseOption)
#include "tst_api_base_option.moc"
