/*
 * Checks how a profile becomes what its card shows: initials, a colour derived from the name, a
 * built-in avatar or an image address, and the roles the models offer to the view. Profiles start
 * as cloud JSON and pass through Profile::fromJson, so parsing is covered along with the look. The
 * list model is also fed successive lists to see which signals it sends, because these decide
 * whether cards on screen survive a reload. Nothing here needs a window or a request.
 */
#include "features/profiles/presentation/avatar_choice_model.h"
#include "features/profiles/presentation/profile_card_look.h"
#include "features/profiles/presentation/profile_list_model.h"
#include "profile_json.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

namespace {

// Takes the same arguments as profileJson and goes through the app's own parser, so a null or
// blank avatar arrives as it would from the cloud.
Profile profile(const QString& id, const QString& name, bool hasPin = false, bool isKids = false,
    const QJsonValue& avatarUrl = QJsonValue::Null)
{
    return Profile::fromJson(profileJson(id, name, hasPin, isKids, avatarUrl));
}

// Expected colours are written out here and not read from the app, so a change to the app's
// palette shows up as a failure.
const QColor gold(0xFF, 0xC8, 0x32);
const QColor orange(0xFF, 0x91, 0x30);
const QColor paleGold(0xFF, 0xDF, 0x7A);
const QColor darkInk(0x05, 0x0D, 0x22);
const QColor creamInk(0xFD, 0xF6, 0xE7);

} // namespace

class ProfileCardsTest : public QObject {
    Q_OBJECT

private slots:
    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // The empty part between the two spaces is skipped; otherwise the second initial would be
        // lost.
        QTest::newRow("two words, two spaces apart") << "dana  smith"
                                                     << "DS";
        QTest::newRow("one word") << "leo"
                                  << "L";
        QTest::newRow("three words use the first two") << "anna maria lopez"
                                                       << "AM";
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("spaces only") << "   "
                                     << "?";
        QTest::newRow("one word with spaces around") << "  zoe "
                                                     << "Z";
        QTest::newRow("Arabic") << "سارة علي"
                                << "سع";
        // The letter and its combining accent are two code points but one visible character, so
        // they are taken together and upper-cased as one.
        QTest::newRow("accent written as two code points") << "e\u0301mile"
                                                           << "E\u0301";
        // The emoji takes two UTF-16 units; cutting after the first would leave half a surrogate
        // pair.
        QTest::newRow("emoji stays whole") << "\U0001F600 fan"
                                           << "\U0001F600F";
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(profileInitials(name), initials);
    }

    // The hash starts at 0 and, for each UTF-16 unit, is multiplied by 31 and the unit added: "Bo"
    // gives 66 * 31 + 111 = 2157. The colours fit a table of five entries picked by the remainder:
    // 76278 % 5 is 3, the fourth entry.
    void nameColourIsAStableHash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("hash");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("empty") << "" << quint32(0) << gold;
        QTest::newRow("one letter") << "A" << quint32(65) << gold;
        // The sum passes 32 bits at the seventh letter and wraps as an unsigned number, so the
        // hash must stay quint32 to give this value.
        QTest::newRow("long name wraps around") << "Alexandra Montgomery" << quint32(310316071) << orange;
        QTest::newRow("short name") << "Bo" << quint32(2157) << orange;
        QTest::newRow("fourth entry") << "Leo" << quint32(76278) << gold;
        QTest::newRow("Arabic") << "سارة" << quint32(48842604) << paleGold;
        // The emoji is hashed as its two surrogates: 55357 * 31 + 56832 = 1772899.
        QTest::newRow("outside the basic plane, by UTF-16 units") << "\U0001F600" << quint32(1772899) << paleGold;
    }
    void nameColourIsAStableHash()
    {
        QFETCH(QString, name);
        QFETCH(quint32, hash);
        QFETCH(QColor, colour);
        QCOMPARE(profileNameHash(name), hash);
        QCOMPARE(profileNameColour(name), colour);
    }

    void builtInAvatarShowsItsIconInItsInk()
    {
        const ProfileCardLook look = ProfileCardLook::of(profile("p1", "Dana", false, false, "avatar_4"));
        QCOMPARE(look.avatarIcon, "emoji_emotions");
        QCOMPARE(look.avatarColour, orange);
        QCOMPARE(look.avatarInk, creamInk);
        // A built-in key must not also be offered as an image to fetch.
        QVERIFY(look.avatarImageUrl.isEmpty());
    }

    void otherAvatarsFallBackToTheNameColour_data()
    {
        QTest::addColumn<QJsonValue>("avatarUrl");
        QTest::addColumn<QString>("imageUrl");
        QTest::newRow("none: initials") << QJsonValue(QJsonValue::Null) << "";
        QTest::newRow("blank: initials") << QJsonValue("  ") << "";
        // Built-in keys end at avatar_12, so this text matches no row and is passed on unchanged
        // as an image address.
        QTest::newRow("no built-in row: an address") << QJsonValue("avatar_13") << "avatar_13";
        QTest::newRow("plain http goes over https")
            << QJsonValue("http://img.example/a.png") << "https://img.example/a.png";
    }
    void otherAvatarsFallBackToTheNameColour()
    {
        QFETCH(QJsonValue, avatarUrl);
        QFETCH(QString, imageUrl);
        const ProfileCardLook look = ProfileCardLook::of(profile("p1", "Bo", false, false, avatarUrl));
        QVERIFY(look.avatarIcon.isEmpty());
        // "Bo" has the orange name colour, as in the hash rows above. It is set even when there is
        // an image address.
        QCOMPARE(look.avatarColour, orange);
        QCOMPARE(look.avatarInk, creamInk);
        QCOMPARE(look.initials, "B");
        QCOMPARE(look.avatarImageUrl, imageUrl);
    }

    void listModelShowsBadgesAndDeletability()
    {
        ProfileListModel model;
        // The tester listens to the model's signals and checks its consistency after each change,
        // so a badly announced insert or removal fails the test by itself.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &ProfileListModel::countChanged);

        model.setProfiles({profile("p1", "Dana Smith", true, false, "avatar_7")});
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex first = model.index(0);
        const QHash<int, QByteArray> roles = model.roleNames();
        // Finds a role number by the name the view uses, so the test does not depend on the
        // numeric values.
        const auto role = [&](const QByteArray& name) { return roles.key(name); };
        QCOMPARE(first.data(role("profileId")).toString(), "p1");
        QCOMPARE(first.data(role("initials")).toString(), "DS");
        QCOMPARE(first.data(role("avatarIcon")).toString(), "star");
        QCOMPARE(first.data(role("hasPin")).toBool(), true);
        QCOMPARE(first.data(role("isKids")).toBool(), false);
        QCOMPARE(first.data(role("canDelete")).toBool(), false); // the last profile stays

        model.setProfiles({profile("p1", "Dana Smith", true, false, "avatar_7"), profile("p2", "Kid", false, true)});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data(role("canDelete")).toBool(), true);
        QCOMPARE(model.index(1).data(role("isKids")).toBool(), true);
        QCOMPARE(model.index(1).data(role("hasPin")).toBool(), false);
        // One signal for going from 0 to 1 profile and one for going from 1 to 2.
        QCOMPARE(counts.count(), 2);

        // These spies start after the list is filled, so they count what the three updates below
        // cause.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setProfiles({profile("p1", "Dana Smith", true, false, "avatar_7"), profile("p2", "Kid", false, true)});
        QCOMPARE(changes.count(), 0); // an unchanged reload keeps the cards and their focus
        // A changed card is redrawn in place; the other cards stay as they are.
        model.setProfiles({profile("p1", "Dana Smith", false, false, "avatar_7"), profile("p2", "Kid", false, true)});
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.index(0).data(role("hasPin")).toBool(), false);

        // The last card left offers no deletion any more.
        model.setProfiles({profile("p2", "Kid", false, true)});
        QCOMPARE(model.index(0).data(role("canDelete")).toBool(), false);
        // The third argument of dataChanged lists the changed roles. Kid keeps all its data but is
        // now alone, so canDelete is the one role announced.
        QCOMPARE(changes.last().at(2).value<QList<int>>(), QList<int>{role("canDelete")});
        // Going from two profiles to one is also done without a reset, which would make a view
        // rebuild all its cards.
        QCOMPARE(resets.count(), 0);
    }

    void avatarChoicesAreTheTwelveBuiltInAvatars()
    {
        AvatarChoiceModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 12);
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(model.index(0).data(roles.key("key")).toString(), "avatar_1");
        // Keys count from one while rows count from zero, so row 11 is avatar_12 and row 3 is the
        // avatar_4 used above.
        QCOMPARE(model.index(11).data(roles.key("key")).toString(), "avatar_12");
        QCOMPARE(model.index(3).data(roles.key("icon")).toString(), "emoji_emotions");
        QCOMPARE(model.index(3).data(roles.key("color")).value<QColor>(), orange);
        QCOMPARE(model.index(3).data(roles.key("ink")).value<QColor>(), creamInk);
        // The ink belongs to each avatar: the first has dark ink, the fourth cream.
        QCOMPARE(model.index(0).data(roles.key("ink")).value<QColor>(), darkInk);
    }
};

// Colours and models work without a GUI application, so the test can run where there is no
// display.
QTEST_GUILESS_MAIN(ProfileCardsTest)
#include "tst_profile_cards.moc"
