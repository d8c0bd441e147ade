/*
 * Checks how profile records are read from JSON, compared and written back out, and how avatar
 * keys map to the built-in avatar table. Slots ending in _data fill a table of rows, and Qt Test
 * runs the slot of the same name once for each row. Most record cases start from one valid profile
 * and change a single member, so a failure points at that member.
 */
#include "features/profiles/data/create_profile_request.h"
#include "features/profiles/data/profile.h"
#include "features/profiles/data/profile_format_error.h"
#include "features/profiles/presentation/profile_avatar.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Text that does not parse yields an empty object rather than an error, so a typo in a literal
// shows up as missing members.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// A valid profile with `extra` members merged over it.
QJsonObject profileJson(const QJsonObject& extra = {})
{
    QJsonObject json{
        {"id", "p1"},
        {"name", "Dana"},
        {"createdAt", "2024-03-01T10:00:00.000Z"},
        {"updatedAt", "2024-03-02T11:30:00Z"},
    };
    // Inserting under an existing key replaces its value, so {"id": 7} turns the id "p1" into a
    // number. Merging cannot remove a member.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        json.insert(it.key(), it.value());
    }
    return json;
}

} // namespace

class ProfileRecordsTest : public QObject {
    Q_OBJECT

private slots:
    // In each row hasPin is true exactly when one of the two flags before it is true.
    void readsThePinFlagsCamelCaseFirst_data()
    {
        QTest::addColumn<QJsonObject>("members");
        QTest::addColumn<bool>("hasPinHash");
        QTest::addColumn<bool>("hasPinFromApi");
        QTest::addColumn<bool>("hasPin");
        QTest::newRow("nothing") << QJsonObject() << false << false << false;
        QTest::newRow("flag with empty hash") << parse(R"({"hasPin": true, "pinHash": ""})") << false << true << true;
        // Once a usable hash is found, the flag is no longer reported: has_pin is true here, yet
        // hasPinFromApi is expected false.
        QTest::newRow("snake hash wins over flag")
            << parse(R"({"has_pin": true, "pin_hash": "$2b$10$x"})") << true << false << true;
        QTest::newRow("camel false beats snake true")
            << parse(R"({"hasPin": false, "has_pin": true})") << false << false << false;
        // Null counts as absent and lets the snake_case spelling speak, whereas false in the row
        // above is a value and ends the search.
        QTest::newRow("camel null gives way to snake")
            << parse(R"({"hasPin": null, "has_pin": true})") << false << true << true;
        // A hash of the wrong type is ignored, unlike a has_pin of the wrong type, which makes the
        // whole record refused.
        QTest::newRow("hash that is not text") << parse(R"({"pinHash": 1234})") << false << false << false;
        // An empty string still counts as present, so "h" is not consulted, and an empty hash
        // means no PIN.
        QTest::newRow("empty camel hash hides snake hash")
            << parse(R"({"pinHash": "", "pin_hash": "h"})") << false << false << false;
    }
    void readsThePinFlagsCamelCaseFirst()
    {
        QFETCH(QJsonObject, members);
        const Profile profile = Profile::fromJson(profileJson(members));
        QTEST(profile.hasPinHash, "hasPinHash");
        QTEST(profile.hasPinFromApi, "hasPinFromApi");
        QTEST(profile.hasPin(), "hasPin");
    }

    void readsEveryFieldUnderEitherSpelling()
    {
        const Profile profile = Profile::fromJson(parse(R"({
            "id": "p9", "user_id": "u1", "name": "Kid", "avatarUrl": null, "avatar_url": "avatar_3",
            "is_kids": true, "created_at": "2024-01-05T08:00:00Z", "updated_at": "2024-01-06T09:15:30.250Z"
        })"));
        QCOMPARE(profile.id, "p9");
        QCOMPARE(profile.userId, "u1");
        QCOMPARE(profile.avatarUrl, std::optional<QString>("avatar_3"));
        QVERIFY(profile.isKids);
        QCOMPARE(profile.createdAt, QDateTime(QDate(2024, 1, 5), QTime(8, 0), Qt::UTC));
        QCOMPARE(profile.updatedAt, QDateTime(QDate(2024, 1, 6), QTime(9, 15, 30, 250), Qt::UTC));

        // The base record lacks userId, avatarUrl and isKids, which shows that these may be
        // missing and what they default to.
        const Profile bare = Profile::fromJson(profileJson());
        QCOMPARE(bare.userId, QString());
        QCOMPARE(bare.avatarUrl, std::nullopt);
        QVERIFY(!bare.isKids);
    }

    void refusesRecordsOfTheWrongShape_data()
    {
        QTest::addColumn<QJsonValue>("json");
        QTest::newRow("not an object") << QJsonValue("p1");
        // Written out in full because profileJson can add or replace members but not leave one
        // out.
        QTest::newRow("no createdAt") << QJsonValue(
            parse(R"({"id": "p1", "name": "a", "updatedAt": "2024-01-01T00:00:00Z"})"));
        QTest::newRow("id a number") << QJsonValue(profileJson(parse(R"({"id": 7})")));
        QTest::newRow("name null") << QJsonValue(profileJson(parse(R"({"name": null})")));
        QTest::newRow("kids flag as text") << QJsonValue(profileJson(parse(R"({"isKids": "true"})")));
        QTest::newRow("has-pin as number") << QJsonValue(profileJson(parse(R"({"has_pin": 1})")));
        QTest::newRow("avatar an object") << QJsonValue(profileJson(parse(R"({"avatarUrl": {}})")));
        QTest::newRow("date unreadable") << QJsonValue(profileJson(parse(R"({"updatedAt": "yesterday"})")));
    }
    void refusesRecordsOfTheWrongShape()
    {
        QFETCH(QJsonValue, json);
        QVERIFY_THROWS_EXCEPTION(ProfileFormatError, Profile::fromJson(json));
    }

    void isIdentifiedByItsIdAlone()
    {
        const Profile a = Profile::fromJson(profileJson(parse(R"({"name": "A"})")));
        const Profile b = Profile::fromJson(profileJson(parse(R"({"name": "B", "isKids": true})")));
        // Both records have the id "p1" but differ in name and kids flag. Equal profiles must also
        // hash alike, or hashed containers would treat them as different.
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(a != Profile::fromJson(profileJson(parse(R"({"id": "p2"})"))));
    }

    void mapFormKeepsThePinFactButNeverTheHash()
    {
        const Profile profile = Profile::fromJson(profileJson(parse(R"({"pinHash": "$2b$10$secrethash"})")));
        const QJsonObject map = profile.toJson();
        // The key has to be present with a null value: a missing key would give an undefined
        // value, for which isNull() is false.
        QVERIFY(map.value("pinHash").isNull());
        QCOMPARE(map.value("hasPinFromApi"), QJsonValue(true));
        // Searching the serialized text also catches a hash that leaked under some other key.
        QVERIFY(!QJsonDocument(map).toJson().contains("secrethash"));
        QCOMPARE(map.value("createdAt"), QJsonValue("2024-03-01T10:00:00.000Z"));
        // QJsonObject returns its keys sorted, hence the alphabetical list. A member added to the
        // map form must be added here too.
        QCOMPARE(map.keys(),
            QStringList(
                {"avatarUrl", "createdAt", "hasPinFromApi", "id", "isKids", "name", "pinHash", "updatedAt", "userId"}));
    }

    void creationBodyCarriesThePinOnlyWhenGiven()
    {
        // The whole object is compared, so even a "pin" member set to null would fail.
        QCOMPARE(CreateProfileRequest({"Kid", "avatar_2", std::nullopt, true}).toJson(),
            parse(R"({"name": "Kid", "avatarUrl": "avatar_2", "isKids": true})"));
        // The PIN goes out as text exactly as given, keeping both the leading space and the
        // leading zero.
        QCOMPARE(
            CreateProfileRequest({"Me", "https://x/y.png", " 0123", false}).toJson().value("pin"), QJsonValue(" 0123"));
    }

    void namesBuiltInAvatarsOnlyByAWholeKeyFromOneToTwelve_data()
    {
        QTest::addColumn<QString>("avatarUrl");
        QTest::addColumn<int>("row"); // 0: not a built-in avatar
        QTest::newRow("first") << "avatar_1" << 1;
        QTest::newRow("last") << "avatar_12" << 12;
        // Leading zeros do not change the number: "avatar_07" is 7 and so the entry at index 6.
        QTest::newRow("leading zero") << "avatar_07" << 7;
        QTest::newRow("leading zero, last") << "avatar_012" << 12;
        QTest::newRow("zero") << "avatar_0" << 0;
        QTest::newRow("thirteen") << "avatar_13" << 0;
        QTest::newRow("capital letter") << "Avatar_1" << 0;
        QTest::newRow("image address") << "https://cdn.example/avatar_1" << 0;
        QTest::newRow("trailing text") << "avatar_1.png" << 0;
        // Too large even for a 64-bit integer, so it must end as no avatar and not wrap round to
        // some valid row.
        QTest::newRow("huge number") << "avatar_99999999999999999999" << 0;
        // U+0661 is the Arabic-Indic digit one, which Unicode-aware digit tests accept; only ASCII
        // digits may count.
        QTest::newRow("non-ASCII digit") << QString("avatar_\u0661") << 0;
    }
    void namesBuiltInAvatarsOnlyByAWholeKeyFromOneToTwelve()
    {
        QFETCH(QString, avatarUrl);
        QFETCH(int, row);
        const auto avatar = resolveLocalAvatar(avatarUrl);
        if (row == 0) {
            QCOMPARE(avatar, std::nullopt);
        } else {
            QCOMPARE(avatar, localAvatars()[row - 1]);
        }
    }

    void avatarTableHasItsColoursAndIcons()
    {
        QCOMPARE(resolveLocalAvatar(QString("avatar_4"))->colour, QColor("#FF9130"));
        QCOMPARE(resolveLocalAvatar(QString("avatar_4"))->icon, "emoji_emotions");
        QCOMPARE(resolveLocalAvatar(std::nullopt), std::nullopt);
    }

    // The ink column of the avatar table follows from the luminance rule alone.
    void inkFollowsRelativeLuminance_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("ink");
        const QColor dark("#050D22");
        const QColor cream("#FDF6E7");
        // Listed in table order, so inks[3] belongs to avatar_4. Reordering the avatar table means
        // reordering this list.
        const QList<QColor> inks{dark, dark, dark, cream, cream, dark, cream, cream, cream, cream, cream, dark};
        for (int row = 0; row < 12; ++row) {
            QTest::addRow("avatar_%d", row + 1) << localAvatars()[row].colour << inks[row];
        }
        // White and black are the two ends of the luminance scale and test the rule apart from the
        // table's colours.
        QTest::newRow("white") << QColor(Qt::white) << dark;
        QTest::newRow("black") << QColor(Qt::black) << cream;
    }
    void inkFollowsRelativeLuminance()
    {
        QFETCH(QColor, colour);
        QTEST(iconOnAvatar(colour), "ink");
    }
};

// Runs on a core application without a GUI. The .moc include below is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(ProfileRecordsTest)
#include "tst_profile_records.moc"
