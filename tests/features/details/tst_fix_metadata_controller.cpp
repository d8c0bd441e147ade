// The metadata-fix dialog's logic over the fake cloud: what the search sends and lists,
// the messages of an empty title, an empty or malformed answer and a bad typed id, and
// what a save sends, says and reports back (one save at a time), or says when the
// cloud refuses it.

#include "core/content/content_fixture.h"
#include "core/widgets/notice_service.h"
#include "features/details/presentation/fix_metadata_controller.h"
#include "features/details/presentation/tmdb_search_results_model.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

// The controller points at the fixture's repository and the notices, so both are declared before
// it. The tester watches the results model for the whole life of the dialog and turns a broken row
// signal or index into a test failure, so every test here also checks the model's consistency.
struct FixDialog {
    ContentFixture fixture;
    NoticeService notices{nullptr};
    FixMetadataController controller{&fixture.repository, &notices};
    QAbstractItemModelTester tester{controller.results(), QAbstractItemModelTester::FailureReportingMode::QtTest};

    // The id and type are set before show() because searches and saves send them along. The id
    // contains a space, so a save that altered it would show in the request body.
    FixDialog()
    {
        controller.setProperty("contentId", u"m 1"_s);
        controller.setProperty("contentType", u"movie"_s);
        controller.show();
    }

    void answerSearch(const QJsonArray& rows)
    {
        fixture.cloud.on(
            "GET", u"/tmdb/search"_s, FakeResponse::json(QJsonObject{{u"success"_s, true}, {u"data"_s, rows}}));
    }
};

} // namespace

class TestFixMetadataController : public QObject {
    Q_OBJECT

private slots:
    void searchListsUsableCandidates();
    void searchMessages_data();
    void searchMessages();
    void typedIds_data();
    void typedIds();
    void savedOverrideReportsAndCloses();
    void refusedSaveSaysWhy();
};

// The three rows cover one case each. Id 949.7 is cut to 949, id 0 is dropped, and the row with id
// 12 but no title is kept as "Unknown", which leaves two rows.
void TestFixMetadataController::searchListsUsableCandidates()
{
    FixDialog dialog;
    dialog.answerSearch(QJsonArray{QJsonObject{{u"tmdbId"_s, 949.7}, {u"title"_s, u"Heat"_s}, {u"year"_s, 1995},
                                       {u"posterUrl"_s, u"https://img.example/heat.jpg"_s}},
        QJsonObject{{u"tmdbId"_s, 0}, {u"title"_s, u"Nothing"_s}}, QJsonObject{{u"tmdbId"_s, 12}}});
    dialog.controller.search(u"  Heat  "_s);
    // search() turns busy on before it returns, so this holds without waiting for the cloud.
    QVERIFY(dialog.controller.busy());
    QTRY_VERIFY(!dialog.controller.busy());

    const QList<RecordedRequest> searches = dialog.fixture.cloud.requestsTo("GET", u"/tmdb/search"_s);
    QCOMPARE(searches.size(), 1);
    // The typed "  Heat  " is trimmed before it is sent.
    QCOMPARE(searches.first().query.queryItemValue(u"title"_s), u"Heat"_s);
    QCOMPARE(searches.first().query.queryItemValue(u"type"_s), u"movie"_s);
    const QList<TmdbSearchResult> rows = dialog.controller.results()->rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).tmdbId, 949);
    QCOMPARE(rows.at(0).year, 1995);
    QCOMPARE(rows.at(1).title, u"Unknown"_s);
    QCOMPARE(dialog.controller.errorText(), QString());
}

// The requests column tells a refusal made before anything is sent (0) from a message that follows
// the cloud's answer (1).
void TestFixMetadataController::searchMessages_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QJsonArray>("rows");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("message");

    QTest::newRow("blank title") << u"   "_s << QJsonArray{} << 0 << u"Please enter a title"_s;
    // A missing id and an id of 0 are both skipped, so the answer is well formed but leaves
    // nothing to list.
    QTest::newRow("no row with an id above 0")
        << u"Heat"_s << QJsonArray{QJsonObject{{u"title"_s, u"Heat"_s}}, QJsonObject{{u"tmdbId"_s, 0}}} << 1
        << u"No results found"_s;
    // The id is the string "949", which is not converted: the answer counts as malformed and gives
    // the connection message, not the one for no results.
    QTest::newRow("an id that is not a number") << u"Heat"_s << QJsonArray{QJsonObject{{u"tmdbId"_s, u"949"_s}}} << 1
                                                << u"Connection error. Check your network and try again."_s;
}

void TestFixMetadataController::searchMessages()
{
    QFETCH(QString, title);
    QFETCH(QJsonArray, rows);
    QFETCH(int, requests);
    QFETCH(QString, message);

    FixDialog dialog;
    dialog.answerSearch(rows);
    dialog.controller.search(title);
    // Waiting here serves both kinds of row: the blank title's message needs no request, the
    // others come with the answer.
    QTRY_COMPARE(dialog.controller.errorText(), message);
    QVERIFY(!dialog.controller.busy());
    QCOMPARE(dialog.fixture.cloud.count("GET", u"/tmdb/search"_s), requests);
    QCOMPARE(dialog.controller.results()->rowCount(), 0);
}

void TestFixMetadataController::typedIds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("savedId"); // 0: refused

    QTest::newRow("letters") << u"abc"_s << 0;
    QTest::newRow("zero") << u"0"_s << 0;
    QTest::newRow("negative") << u"-5"_s << 0;
    QTest::newRow("padded") << u" 1399 "_s << 1399;
}

// A refused id sets its message within saveTypedId(), so those rows are checked at once and end
// there. An accepted one is followed to its POST.
void TestFixMetadataController::typedIds()
{
    QFETCH(QString, typed);
    QFETCH(int, savedId);

    FixDialog dialog;
    dialog.fixture.cloud.on("POST", u"/tmdb/artwork/user-override"_s, FakeResponse::json(QJsonObject{}));
    dialog.controller.saveTypedId(typed);
    if (savedId == 0) {
        QCOMPARE(dialog.controller.errorText(), u"Please enter a valid TMDB ID"_s);
        QVERIFY(!dialog.controller.busy());
        return;
    }
    QTRY_COMPARE(dialog.fixture.cloud.count("POST", u"/tmdb/artwork/user-override"_s), 1);
    // toInteger() gives 0 for a JSON string, so " 1399 " must have been trimmed and sent as the
    // number 1399 to match.
    QCOMPARE(dialog.fixture.cloud.requestsTo("POST", u"/tmdb/artwork/user-override"_s)
                 .first()
                 .json()
                 .object()
                 .value(u"tmdbId"_s)
                 .toInteger(),
        savedId);
}

void TestFixMetadataController::savedOverrideReportsAndCloses()
{
    FixDialog dialog;
    dialog.fixture.cloud.on("POST", u"/tmdb/artwork/user-override"_s, FakeResponse::json(QJsonObject{}));
    QStringList order;
    // The dialog's state is read at the moment of the signal, which records whether listeners hear
    // of the save before or after it closes.
    connect(&dialog.controller, &FixMetadataController::saved, this,
        [&] { order.append(dialog.controller.isOpen() ? u"saved while open"_s : u"saved after closing"_s); });
    connect(&dialog.notices, &NoticeService::currentChanged, this, [&] { order.append(u"notice"_s); });

    dialog.controller.select(949);
    // busy is already on when select() returns, and that is the state in which the second choice
    // arrives.
    QVERIFY(dialog.controller.busy());
    // A second choice while the first is saved is not taken.
    dialog.controller.select(500);
    QTRY_VERIFY(!dialog.controller.isOpen());
    QCOMPARE(dialog.fixture.cloud.count("POST", u"/tmdb/artwork/user-override"_s), 1);
    // The id 949 in the single request shows that the first choice won and 500 was neither sent
    // nor queued.
    QCOMPARE(dialog.fixture.cloud.requestsTo("POST", u"/tmdb/artwork/user-override"_s).first().json().object(),
        (QJsonObject{{u"contentId"_s, u"m 1"_s}, {u"contentType"_s, u"movie"_s}, {u"tmdbId"_s, 949}}));
    // The exact list checks three things: saved is emitted once, it comes while the dialog is
    // still open, and the notice follows it.
    QCOMPARE(order, (QStringList{u"saved while open"_s, u"notice"_s}));
    QCOMPARE(dialog.notices.current(), u"Metadata updated successfully"_s);
}

void TestFixMetadataController::refusedSaveSaysWhy()
{
    FixDialog dialog;
    dialog.fixture.cloud.on("POST", u"/tmdb/artwork/user-override"_s, FakeResponse::empty(503));
    QSignalSpy saved(&dialog.controller, &FixMetadataController::saved);
    dialog.controller.select(949);
    QTRY_VERIFY(!dialog.controller.busy());
    // After a refusal the dialog stays open with its message and saved is not emitted, so a
    // listener never takes a refused override as stored.
    QVERIFY(dialog.controller.isOpen());
    QCOMPARE(saved.count(), 0);
    QVERIFY(!dialog.controller.errorText().isEmpty());
    // The 503 has to produce a message of its own; this generic text would not tell the viewer why
    // the save was refused.
    QVERIFY(dialog.controller.errorText() != u"Failed to save metadata override"_s);
}

// The controller and its models run without a window, so a core application is enough; its event
// loop delivers the fake cloud's answers.
QTEST_GUILESS_MAIN(TestFixMetadataController)
#include "tst_fix_metadata_controller.moc"
