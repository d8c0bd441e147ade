// How every reader takes a success's payload and a refusal's body: which answers hold a
// payload, which shapes of envelope count, and what each shape of error body says.

#include "core/api/api_error.h"
#include "core/api/cloud_answer.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Any JSON text as a value, scalars included.
QJsonValue json(const QByteArray& text)
{
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

ApiResponse answer(int status, const QByteArray& body)
{
    ApiResponse response;
    response.statusCode = status;
    response.body = body;
    response.data = json(body);
    return response;
}

// A compact text of what a reader found; "-" for nothing.
QString shown(const std::optional<QJsonObject>& object)
{
    return object ? QString::fromUtf8(QJsonDocument(*object).toJson(QJsonDocument::Compact)) : u"-"_s;
}

QString shown(const std::optional<QJsonArray>& array)
{
    return array ? QString::fromUtf8(QJsonDocument(*array).toJson(QJsonDocument::Compact)) : u"-"_s;
}

} // namespace

class CloudAnswerTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheEnvelopeOfTheExpectedAnswerOnly_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("rows");

        QTest::newRow("object envelope") << 200 << 200 << QByteArray(R"({"data":{"a":1}})") << R"({"a":1})"
                                         << "-"
                                         << "[]";
        QTest::newRow("array envelope") << 200 << 200 << QByteArray(R"({"data":[{"a":1},2]})") << "-"
                                        << R"([{"a":1},2])"
                                        << R"([{"a":1},2])";
        QTest::newRow("bare list") << 200 << 200 << QByteArray(R"([{"a":1}])") << "-"
                                   << "-"
                                   << R"([{"a":1}])";
        QTest::newRow("no envelope") << 200 << 200 << QByteArray(R"({"a":1})") << "-"
                                     << "-"
                                     << "[]";
        QTest::newRow("null envelope") << 200 << 200 << QByteArray(R"({"data":null})") << "-"
                                       << "-"
                                       << "[]";
        QTest::newRow("text envelope") << 200 << 200 << QByteArray(R"({"data":"x"})") << "-"
                                       << "-"
                                       << "[]";
        QTest::newRow("number envelope") << 200 << 200 << QByteArray(R"({"data":3})") << "-"
                                         << "-"
                                         << "[]";
        QTest::newRow("empty body") << 200 << 200 << QByteArray() << "-"
                                    << "-"
                                    << "[]";
        QTest::newRow("text body") << 200 << 200 << QByteArray(R"("data")") << "-"
                                   << "-"
                                   << "[]";
        QTest::newRow("created where a read was expected") << 201 << 200 << QByteArray(R"({"data":[1]})") << "-"
                                                           << "-"
                                                           << "[]";
        QTest::newRow("created as expected") << 201 << 201 << QByteArray(R"({"data":[1]})") << "-"
                                             << "[1]"
                                             << "[1]";
        QTest::newRow("no content") << 204 << 200 << QByteArray() << "-"
                                    << "-"
                                    << "[]";
        QTest::newRow("refusal with an envelope") << 404 << 200 << QByteArray(R"({"data":{"a":1}})") << "-"
                                                  << "-"
                                                  << "[]";
        QTest::newRow("server failure with a list") << 500 << 200 << QByteArray(R"([1])") << "-"
                                                    << "-"
                                                    << "[]";
    }

    void readsTheEnvelopeOfTheExpectedAnswerOnly()
    {
        QFETCH(int, status);
        QFETCH(int, expected);
        QFETCH(QByteArray, body);
        QFETCH(QString, object);
        QFETCH(QString, array);
        QFETCH(QString, rows);
        const ApiResponse response = answer(status, body);
        QCOMPARE(shown(CloudAnswer::dataObject(response, expected)), object);
        QCOMPARE(shown(CloudAnswer::dataArray(response, expected)), array);
        QCOMPARE(shown(std::optional(CloudAnswer::listRows(response, expected))), rows);
        QCOMPARE(CloudAnswer::isExpected(response, expected), status == expected);
    }

    void findsTheFirstEnvelopeOfSeveralNames_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key"); // "-" for none
        QTest::newRow("first name") << QByteArray(R"({"data":[],"episodes":[1]})") << "data";
        QTest::newRow("null skipped") << QByteArray(R"({"data":null,"episodes":[1]})") << "episodes";
        QTest::newRow("wrong type still found") << QByteArray(R"({"episodes":"x"})") << "episodes";
        QTest::newRow("none of them") << QByteArray(R"({"items":[1]})") << "-";
        QTest::newRow("list body") << QByteArray(R"([{"data":[1]}])") << "-";
    }

    void findsTheFirstEnvelopeOfSeveralNames()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        const auto member = CloudAnswer::envelope(json(body), {"data"_L1, "episodes"_L1});
        QCOMPARE(member ? QString(member->key) : u"-"_s, key);
        if (member) {
            QCOMPARE(member->value, json(body).toObject().value(key));
        }
    }

    void readsTheErrorBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // "-" for none, here and below
        QTest::addColumn<QString>("messageText");
        QTest::addColumn<QString>("errorCode");

        QTest::newRow("message and code") << QByteArray(R"({"message":"Nope","errorCode":"NOPE"})") << "Nope"
                                          << "Nope"
                                          << "NOPE";
        QTest::newRow("list of messages") << QByteArray(R"({"message":["a",null,3]})") << "-"
                                          << "a, null, 3"
                                          << "-";
        QTest::newRow("number message") << QByteArray(R"({"message":12})") << "-"
                                        << "12"
                                        << "-";
        QTest::newRow("null message") << QByteArray(R"({"message":null,"errorCode":"X"})") << "-"
                                      << "-"
                                      << "X";
        QTest::newRow("integer errorCode is no text") << QByteArray(R"({"errorCode":403})") << "-"
                                                      << "-"
                                                      << "-";
        QTest::newRow("code alone is no errorCode") << QByteArray(R"({"code":"X"})") << "-"
                                                    << "-"
                                                    << "-";
        QTest::newRow("list body") << QByteArray(R"([{"message":"a"}])") << "-"
                                   << "-"
                                   << "-";
        QTest::newRow("text body") << QByteArray(R"("Bad gateway")") << "-"
                                   << "-"
                                   << "-";
        QTest::newRow("empty body") << QByteArray() << "-"
                                    << "-"
                                    << "-";
    }

    void readsTheErrorBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(QString, messageText);
        QFETCH(QString, errorCode);
        const CloudAnswer::ErrorBody read(ApiError::badResponse(answer(400, body), u"refused"_s));
        QCOMPARE(read.message().value_or(u"-"_s), message);
        QCOMPARE(read.messageInTextForm().value_or(u"-"_s), messageText);
        QCOMPARE(read.errorCode().value_or(u"-"_s), errorCode);
    }

    void aFailureWithoutAnAnswerHasNoBody()
    {
        const CloudAnswer::ErrorBody read(ApiError(ApiError::Kind::ConnectionError, u"offline"_s));
        QVERIFY(!read.message() && !read.messageInTextForm() && !read.errorCode() && !read.machineCode());
    }
};

QTEST_GUILESS_MAIN(CloudAnswerTest)
#include "tst_cloud_answer.moc"
