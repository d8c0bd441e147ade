// The failure type repositories inspect: its error code, the kids-content test, the
// refresh classification and a text form that never shows secrets.

#include "core/api/api_error.h"
#include "core/api/tavrin_api_errors.h"
#include "core/api/token_refresh_outcome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using Kind = ApiError::Kind;

namespace {

ApiError answered(int status, const QByteArray& json = "null")
{
    ApiResponse response;
    response.statusCode = status;
    response.body = json;
    const QJsonArray wrapped = QJsonDocument::fromJson("[" + json + "]").array();
    response.data = wrapped.at(0);
    return ApiError::badResponse(response, QStringLiteral("The server answered %1").arg(status));
}

} // namespace

Q_DECLARE_METATYPE(TokenRefreshOutcome)

class ApiErrorTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCloudsErrorCode_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code"); // "-" for none
        QTest::newRow("errorCode") << QByteArray(R"({"errorCode":"A","code":"B"})") << "A";
        QTest::newRow("code when errorCode is absent") << QByteArray(R"({"code":"B"})") << "B";
        QTest::newRow("code when errorCode is null") << QByteArray(R"({"errorCode":null,"code":"B"})") << "B";
        QTest::newRow("integer as decimal") << QByteArray(R"({"errorCode":4031})") << "4031";
        QTest::newRow("fraction is no code") << QByteArray(R"({"errorCode":1.5,"code":"B"})") << "-";
        QTest::newRow("boolean is no code") << QByteArray(R"({"errorCode":true})") << "-";
        QTest::newRow("list body") << QByteArray(R"([{"errorCode":"A"}])") << "-";
        QTest::newRow("text body") << QByteArray(R"("KIDS_CONTENT_BLOCKED")") << "-";
    }

    void readsTheCloudsErrorCode()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QCOMPARE(answered(400, body).errorCode().value_or("-"), code);
        QVERIFY(!ApiError(Kind::ConnectionError, "offline").errorCode().has_value());
    }

    void recognisesKidsContentRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("errorCode") << 403 << QByteArray(R"({"errorCode":"KIDS_CONTENT_BLOCKED"})") << true;
        QTest::newRow("code only") << 403 << QByteArray(R"({"code":"KIDS_CONTENT_BLOCKED"})") << true;
        QTest::newRow("other errorCode wins")
            << 403 << QByteArray(R"({"errorCode":"FORBIDDEN","code":"KIDS_CONTENT_BLOCKED"})") << false;
        QTest::newRow("401") << 401 << QByteArray(R"({"errorCode":"KIDS_CONTENT_BLOCKED"})") << false;
        QTest::newRow("404") << 404 << QByteArray(R"({"code":"KIDS_CONTENT_BLOCKED"})") << false;
        QTest::newRow("lower case") << 403 << QByteArray(R"({"errorCode":"kids_content_blocked"})") << false;
        QTest::newRow("no body") << 403 << QByteArray("null") << false;
    }

    void recognisesKidsContentRefusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, blocked);
        QCOMPARE(isKidsContentBlocked(answered(status, body)), blocked);
        QVERIFY(!isKidsContentBlocked(ApiError(Kind::ReceiveTimeout, "slow")));
    }

    void classifiesAFailedRenewal_data()
    {
        QTest::addColumn<int>("status"); // 0: no response
        QTest::addColumn<int>("kind");
        QTest::addColumn<TokenRefreshOutcome>("outcome");
        const auto refused = TokenRefreshOutcome::authFailure;
        const auto transient = TokenRefreshOutcome::transientFailure;
        const int badResponse = int(Kind::BadResponse);
        QTest::newRow("401") << 401 << badResponse << refused;
        QTest::newRow("403") << 403 << badResponse << refused;
        QTest::newRow("400") << 400 << badResponse << refused;
        QTest::newRow("404") << 404 << badResponse << refused;
        QTest::newRow("429") << 429 << badResponse << refused;
        QTest::newRow("500") << 500 << badResponse << transient;
        QTest::newRow("503") << 503 << badResponse << transient;
        QTest::newRow("200 that did not decode") << 200 << badResponse << transient;
        QTest::newRow("connection timeout") << 0 << int(Kind::ConnectionTimeout) << transient;
        QTest::newRow("send timeout") << 0 << int(Kind::SendTimeout) << transient;
        QTest::newRow("receive timeout") << 0 << int(Kind::ReceiveTimeout) << transient;
        QTest::newRow("connection error") << 0 << int(Kind::ConnectionError) << transient;
        QTest::newRow("bad certificate") << 0 << int(Kind::BadCertificate) << refused;
        QTest::newRow("cancelled") << 0 << int(Kind::Cancelled) << refused;
        QTest::newRow("unknown") << 0 << int(Kind::Unknown) << refused;
    }

    void classifiesAFailedRenewal()
    {
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(TokenRefreshOutcome, outcome);
        const ApiError error = status ? answered(status) : ApiError(Kind(kind), "failed");
        QCOMPARE(refreshOutcomeForFailure(error), outcome);
    }

    void textFormNamesTheFailureButNoSecret()
    {
        const ApiError timeout(Kind::ReceiveTimeout, "No answer within 30000 ms",
            {"GET", "/movies/m1?token=secret-1", QUrl("https://api.example/api/v1/movies/m1")});
        QCOMPARE(timeout.toString(), QString("ApiError [receive timeout] GET /movies/m1: No answer within 30000 ms"));
        QCOMPARE(QString::fromUtf8(timeout.what()), timeout.toString());

        const ApiError image(Kind::ConnectionError, "The request failed (RemoteHostClosedError)",
            {"GET", "https://viewer:secret-2@img.example/a.png?sig=secret-3#x", {}});
        QCOMPARE(image.toString(),
            QString("ApiError [connection error] GET https://img.example/a.png: The request failed "
                    "(RemoteHostClosedError)"));

        QCOMPARE(answered(404).toString(), QString("ApiError [bad response]: The server answered 404"));
        QCOMPARE(answered(404).statusCode(), 404);
        QVERIFY(!timeout.statusCode().has_value());
        QVERIFY(timeout.isTimeout());
        QVERIFY(!ApiError(Kind::Cancelled, "cancelled").isTimeout());
    }
};

QTEST_GUILESS_MAIN(ApiErrorTest)
#include "tst_api_error.moc"
