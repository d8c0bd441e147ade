#include "core/utils/indexed_json_object.h"
#include "core/utils/json_parsing.h"
#include "core/utils/provider_detail_view.h"
#include "support/json_rows.h"

#include <QTest>

using tavrin::test::jsonObject;
using tavrin::test::jsonValue;

namespace {

template <typename T> QVariant variantOf(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

const QVariant none;

} // namespace

class JsonParsingTest : public QObject {
    Q_OBJECT

private slots:
    void textForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("string") << QByteArray(R"(" a ")") << QVariant(" a ");
        QTest::newRow("integer") << QByteArray("12") << QVariant("12");
        QTest::newRow("negative") << QByteArray("-3") << QVariant("-3");
        QTest::newRow("integral double") << QByteArray("12.0") << QVariant("12");
        QTest::newRow("fraction") << QByteArray("7.5") << QVariant("7.5");
        QTest::newRow("shortest fraction") << QByteArray("0.1") << QVariant("0.1");
        QTest::newRow("beyond 64 bits") << QByteArray("1e21") << QVariant("1e+21");
        QTest::newRow("integer beyond 2^53 stays exact")
            << QByteArray("9007199254740993") << QVariant("9007199254740993");
        QTest::newRow("true") << QByteArray("true") << QVariant("true");
        QTest::newRow("false") << QByteArray("false") << QVariant("false");
        QTest::newRow("array") << QByteArray(R"([1, "a"])") << QVariant(R"([1,"a"])");
        QTest::newRow("object") << QByteArray(R"({"a": 1})") << QVariant(R"({"a":1})");
        QTest::newRow("null") << QByteArray("null") << none;
        QTest::newRow("undefined") << QByteArray("undefined") << none;
    }
    void textForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(jsonTextForm(jsonValue(json))), expected);
    }

    void parseJsonInt_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("integer") << QByteArray("7") << QVariant(qint64(7));
        QTest::newRow("half rounds up") << QByteArray("7.5") << QVariant(qint64(8));
        QTest::newRow("negative half away from zero") << QByteArray("-7.5") << QVariant(qint64(-8));
        QTest::newRow("2.5") << QByteArray("2.5") << QVariant(qint64(3));
        QTest::newRow("-2.5") << QByteArray("-2.5") << QVariant(qint64(-3));
        QTest::newRow("below half") << QByteArray("7.49") << QVariant(qint64(7));
        QTest::newRow("exact beyond 2^53") << QByteArray("9007199254740993") << QVariant(qint64(9007199254740993));
        QTest::newRow("beyond 64 bits") << QByteArray("1e300") << none;
        QTest::newRow("text with blanks") << QByteArray(R"(" 42 ")") << QVariant(qint64(42));
        QTest::newRow("text with sign") << QByteArray(R"("-12")") << QVariant(qint64(-12));
        QTest::newRow("text with plus") << QByteArray(R"("+12")") << QVariant(qint64(12));
        QTest::newRow("text fraction") << QByteArray(R"("4.2")") << none;
        QTest::newRow("text with unit") << QByteArray(R"("90 min")") << none;
        QTest::newRow("hexadecimal text") << QByteArray(R"("0x10")") << none;
        QTest::newRow("text beyond 64 bits") << QByteArray(R"("99999999999999999999")") << none;
        QTest::newRow("empty text") << QByteArray(R"("")") << none;
        QTest::newRow("blank text") << QByteArray(R"("  ")") << none;
        QTest::newRow("true") << QByteArray("true") << none;
        QTest::newRow("null") << QByteArray("null") << none;
        QTest::newRow("array") << QByteArray("[1]") << none;
        QTest::newRow("object") << QByteArray(R"({"a":1})") << none;
    }
    void parseJsonInt()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseJsonInt(jsonValue(json))), expected);
    }

    void parseJsonDouble_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("exponent text") << QByteArray(R"("1e3")") << QVariant(1000.0);
        QTest::newRow("integer") << QByteArray("5") << QVariant(5.0);
        QTest::newRow("double") << QByteArray("2.25") << QVariant(2.25);
        QTest::newRow("text with blanks") << QByteArray(R"(" -2.5 ")") << QVariant(-2.5);
        QTest::newRow("leading dot") << QByteArray(R"(".5")") << QVariant(0.5);
        QTest::newRow("trailing dot") << QByteArray(R"("5.")") << QVariant(5.0);
        QTest::newRow("letters") << QByteArray(R"("abc")") << none;
        QTest::newRow("infinity word") << QByteArray(R"("inf")") << none;
        QTest::newRow("nan word") << QByteArray(R"("nan")") << none;
        QTest::newRow("exponent without digits") << QByteArray(R"("1e")") << none;
        QTest::newRow("lone dot") << QByteArray(R"(".")") << none;
        QTest::newRow("overflowing text") << QByteArray(R"("1e400")") << none;
        QTest::newRow("comma decimal") << QByteArray(R"("7,5")") << none;
        QTest::newRow("empty text") << QByteArray(R"("")") << none;
        QTest::newRow("boolean") << QByteArray("false") << none;
    }
    void parseJsonDouble()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseJsonDouble(jsonValue(json))), expected);
    }

    void parseJsonYear_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("number") << QByteArray("2019") << QVariant(qint64(2019));
        QTest::newRow("text") << QByteArray(R"("2019")") << QVariant(qint64(2019));
        QTest::newRow("date text") << QByteArray(R"("2019-05-01")") << QVariant(qint64(2019));
        QTest::newRow("short whole-number text reads as an integer") << QByteArray(R"("201")") << QVariant(qint64(201));
        QTest::newRow("short text") << QByteArray(R"("20x")") << none;
        QTest::newRow("date after 2100") << QByteArray(R"("2101-01-01")") << none;
        QTest::newRow("date before 1900") << QByteArray(R"("1899-12-31")") << none;
        QTest::newRow("date at 2100") << QByteArray(R"("2100-12-31")") << QVariant(qint64(2100));
        QTest::newRow("number out of range is kept") << QByteArray("3000") << QVariant(qint64(3000));
        QTest::newRow("small integer text is kept") << QByteArray(R"("12")") << QVariant(qint64(12));
        QTest::newRow("year with trailing words") << QByteArray(R"(" 1995 (USA) ")") << QVariant(qint64(1995));
        QTest::newRow("letters first") << QByteArray(R"("May 2019")") << none;
        QTest::newRow("boolean") << QByteArray("true") << none;
    }
    void parseJsonYear()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseJsonYear(jsonValue(json))), expected);
    }

    void parseJsonRating_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("placeholder N/A") << QByteArray(R"("N/A")") << none;
        QTest::newRow("placeholder na") << QByteArray(R"(" na ")") << none;
        QTest::newRow("placeholder dash") << QByteArray(R"("-")") << none;
        QTest::newRow("placeholder null") << QByteArray(R"("NULL")") << none;
        QTest::newRow("fraction of ten") << QByteArray(R"("7.5/10")") << QVariant(7.5);
        QTest::newRow("fraction with blanks") << QByteArray(R"("8.1 / 10")") << QVariant(8.1);
        QTest::newRow("leading slash") << QByteArray(R"("/10")") << none;
        QTest::newRow("integer") << QByteArray("8") << QVariant(8.0);
        QTest::newRow("double") << QByteArray("7.25") << QVariant(7.25);
        QTest::newRow("text") << QByteArray(R"("6.4")") << QVariant(6.4);
        QTest::newRow("letters") << QByteArray(R"("good")") << none;
        QTest::newRow("array") << QByteArray("[8]") << none;
    }
    void parseJsonRating()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseJsonRating(jsonValue(json))), expected);
    }

    void parseDurationSecondsFromMap_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("duration as text") << QByteArray(R"({"duration": "5400"})") << QVariant(qint64(5400));
        QTest::newRow("unreadable key is skipped")
            << QByteArray(R"({"duration": "01:45:00", "duration_secs": 6300})") << QVariant(qint64(6300));
        QTest::newRow("last seconds key") << QByteArray(R"({"time": 42})") << QVariant(qint64(42));
        QTest::newRow("zero ends the seconds keys") << QByteArray(R"({"duration": 0, "runtime": 100})") << none;
        QTest::newRow("negative ends the seconds keys") << QByteArray(R"({"duration": -5, "length": 100})") << none;
        QTest::newRow("zero falls through to minutes")
            << QByteArray(R"({"duration": 0, "runtime": 100, "runtime_minutes": 95})") << QVariant(qint64(5700));
        QTest::newRow("minutes") << QByteArray(R"({"runtime_minutes": 95})") << QVariant(qint64(5700));
        QTest::newRow("minutes as text") << QByteArray(R"({"duration_minutes": "1"})") << QVariant(qint64(60));
        QTest::newRow("minutes at the limit") << QByteArray(R"({"duration_minutes": 719})") << QVariant(qint64(43140));
        QTest::newRow("minutes beyond the limit") << QByteArray(R"({"duration_minutes": 720})") << none;
        QTest::newRow("first readable minutes decide")
            << QByteArray(R"({"duration_minutes": 0, "runtime_minutes": 30})") << none;
        QTest::newRow("unreadable minutes are skipped")
            << QByteArray(R"({"duration_minutes": "abc", "runtime_minutes": 30})") << QVariant(qint64(1800));
        QTest::newRow("nothing") << QByteArray(R"({"title": "x"})") << none;
    }
    void parseDurationSecondsFromMap()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseDurationSecondsFromMap(jsonObject(json))), expected);
    }

    void parseContentRating_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("first key") << QByteArray(R"({"content_rating": "PG", "age_rating": "12"})") << QVariant("PG");
        QTest::newRow("blank falls through")
            << QByteArray(R"({"content_rating": "  ", "age_rating": " R "})") << QVariant("R");
        QTest::newRow("non-text is skipped")
            << QByteArray(R"({"content_rating": 12, "mpaa_rating": "PG-13"})") << QVariant("PG-13");
        QTest::newRow("nothing") << QByteArray(R"({"age_rating": null})") << none;
    }
    void parseContentRating()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseContentRating(jsonObject(json))), expected);
    }

    void parseBackdropField_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text unchanged") << QByteArray(R"(" b.jpg ")") << QVariant(" b.jpg ");
        QTest::newRow("empty text") << QByteArray(R"("")") << none;
        QTest::newRow("empty list") << QByteArray("[]") << none;
        QTest::newRow("first non-empty text of a list")
            << QByteArray(R"(["", 5, null, "b.jpg", "c.jpg"])") << QVariant("b.jpg");
        QTest::newRow("number") << QByteArray("5") << none;
    }
    void parseBackdropField()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseBackdropField(jsonValue(json))), expected);
    }

    void parseStringListField_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("comma text") << QByteArray(R"("Drama, Comedy,,Action")")
                                    << QVariant(QStringList{"Drama", "Comedy", "Action"});
        QTest::newRow("text with blanks around")
            << QByteArray(R"("  Drama ,  Comedy  ")") << QVariant(QStringList{"Drama", "Comedy"});
        QTest::newRow("only commas") << QByteArray(R"(",, ,")") << QVariant(QStringList{});
        QTest::newRow("list of mixed values")
            << QByteArray(R"(["A", 5, true, " B ", 1.5])") << QVariant(QStringList{"A", "5", "true", "B", "1.5"});
        QTest::newRow("list of blanks and nulls") << QByteArray(R"([" ", null])") << QVariant(QStringList{});
        QTest::newRow("empty text") << QByteArray(R"("  ")") << none;
        QTest::newRow("number") << QByteArray("5") << none;
        QTest::newRow("object") << QByteArray(R"({"a": "b"})") << none;
    }
    void parseStringListField()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QCOMPARE(variantOf(::parseStringListField(jsonValue(json))), expected);
    }

    void mergeProviderDetailJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("blank top-level text is filled")
            << QByteArray(R"({"plot": "  ", "info": {"plot": "Heist"}})")
            << QByteArray(R"({"plot": "Heist", "info": {"plot": "Heist"}})");
        QTest::newRow("usable top-level value stays") << QByteArray(R"({"name": "Heat", "info": {"name": "Other"}})")
                                                      << QByteArray(R"({"name": "Heat", "info": {"name": "Other"}})");
        QTest::newRow("null and absent are filled, numbers stay")
            << QByteArray(R"({"year": null, "rating": 0, "info": {"year": 1995, "rating": 8, "genre": "Crime"}})")
            << QByteArray(
                   R"({"year": 1995, "rating": 0, "genre": "Crime", "info": {"year": 1995, "rating": 8, "genre": "Crime"}})");
        QTest::newRow("info wins over movie_data")
            << QByteArray(R"({"info": {"cast": "A"}, "movie_data": {"cast": "B", "director": "D"}})")
            << QByteArray(
                   R"({"cast": "A", "director": "D", "info": {"cast": "A"}, "movie_data": {"cast": "B", "director": "D"}})");
        QTest::newRow("a blank filler gives way to a later one")
            << QByteArray(R"({"info": {"name": ""}, "tmdbEnrichment": {"name": "Heat"}})")
            << QByteArray(R"({"name": "Heat", "info": {"name": ""}, "tmdbEnrichment": {"name": "Heat"}})");
        QTest::newRow("null filler values are skipped")
            << QByteArray(R"({"name": "", "info": {"name": null}, "movieData": {"name": "X"}})")
            << QByteArray(R"({"name": "X", "info": {"name": null}, "movieData": {"name": "X"}})");
        QTest::newRow("nested values that are not objects are ignored") << QByteArray(
            R"({"info": "text", "movie_data": [1]})") << QByteArray(R"({"info": "text", "movie_data": [1]})");
    }
    void mergeProviderDetailJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        const QJsonObject input = jsonObject(json);
        const QJsonObject original = input;
        const QJsonObject merged = ::mergeProviderDetailJson(input);
        QCOMPARE(merged, jsonObject(expected));
        QCOMPARE(input, original);

        // The lazy view the catalogue decoders read through answers every key as the copy does.
        const ProviderDetailView view(input, providerDetailKeys);
        for (const QString& key : merged.keys()) {
            QCOMPARE(view.value(QLatin1StringView(key.toLatin1())), merged.value(key));
        }
        QVERIFY(view.value(QLatin1StringView("absent")).isUndefined());
    }

    // Objects are indexed through the keys of recent objects of the same shape: an object
    // that differs in a single key, or comes back after many other shapes, must still
    // answer every key from its own entries.
    void indexedObjectsOfManyShapes()
    {
        QList<QJsonObject> objects{jsonObject(R"({})"), jsonObject(R"({"id": 1, "name": "A"})"),
            jsonObject(R"({"id": 2, "title": "B"})"), jsonObject(R"({"id": 3, "name": "C"})"),
            jsonObject(R"({"iD": 4, "name": "D"})"), jsonObject(R"({"name": "E", "id": 5, "url": "u"})")};
        for (int i = 0; i < 12; ++i) {
            objects.append(QJsonObject{{QStringLiteral("key%1").arg(i), i}, {QStringLiteral("id"), i}});
        }
        objects += objects; // every shape again, after the others pushed it out
        QStringList everyKey{QStringLiteral("absent")};
        for (const QJsonObject& object : std::as_const(objects)) {
            everyKey += object.keys();
        }
        for (const QJsonObject& object : std::as_const(objects)) {
            const IndexedJsonObject indexed(object);
            for (const QString& key : std::as_const(everyKey)) {
                const QByteArray latin1 = key.toLatin1();
                QCOMPARE(indexed.value(QLatin1StringView(latin1)), object.value(key));
            }
        }
    }
};

QTEST_GUILESS_MAIN(JsonParsingTest)
#include "tst_json_parsing.moc"
