/*
 * Loads the kit's QML components into small generated windows, sends them keys and clicks, and
 * compares properties of items found by objectName with expected values. window() writes the QML
 * source around a body, a QmlWindowFixture loads it, and countNamed() and findNamed() walk the
 * item tree from a given item. One TvMode object is registered as the QML singleton before the
 * first test and shared by the windows, so a test for the TV layout switches it on before loading
 * and cleanup() switches it off again. Tests that run over several cases take their rows from a
 * function with the same name and the suffix _data.
 */
#include "core/l10n/messages.h"
#include "core/state/qml_singleton_instance.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "core/widgets/profile_switch_entry.h"
#include "support/await.h"
#include "support/memory_secure_store.h"
#include "support/poster_list_model.h"
#include "support/qml_window_fixture.h"

#include <QAbstractItemModelTester>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

// The body is pasted in as it is, so it may set properties of the Window as well as declare child
// items, and it can refer to the window as root.
QByteArray window(QSize size, const QByteArray& body)
{
    // The handler runs after the objects in the document are created, so sizes that follow
    // TavrinLayoutMetrics can still change after their first evaluation.
    return "import QtQuick\nimport QtQuick.Layouts\nimport Tavrin\nWindow {\n    id: root\n    width: "
        + QByteArray::number(size.width()) + "\n    height: " + QByteArray::number(size.height())
        + "\n    Component.onCompleted: TavrinLayoutMetrics.window = root\n" + body + "\n}\n";
}

// Walks the visual children, the start item included. isVisible() is the effective visibility,
// which a hidden parent switches off, so nothing below a hidden item is counted: three matches
// with one of them hidden give 2.
int countNamed(QQuickItem* item, const QString& name)
{
    int count = item->objectName() == name && item->isVisible() ? 1 : 0;
    for (QQuickItem* child : item->childItems()) {
        count += countNamed(child, name);
    }
    return count;
}

// Depth-first search that returns the first match, the start item included, or nullptr when there
// is none. Unlike countNamed() it also finds hidden items.
QQuickItem* findNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Takes the place of the confirmation step and counts the requests, so a test can tell one call
// from none or two without a dialog.
class RecordingSwitch : public ProfileSwitchConfirmation {
public:
    void confirmSwitchProfile() override { ++calls; }
    int calls = 0;
};

} // namespace

// The kit's components in real windows, driven by real key events.
class KitViewsTest : public QObject {
    Q_OBJECT

    MemorySecureStore m_store;
    // Built from m_store and therefore declared after it: members are constructed in this order
    // and destroyed in reverse.
    SecureStorageService m_storage{m_store};

    // The windows' layout, as the service graph would give it to them.
    TvMode m_tvMode{nullptr};

    // Waits for the change to finish, so that a window loaded right afterwards already gets the
    // new layout.
    void setTv(bool tv) { await(m_tvMode.setTvLayoutEnabled(tv, &m_storage)); }

    // `body` in a window of TV size in the TV layout, the app's texts in `language`.
    bool loadOnTv(QmlWindowFixture& fixture, const QString& language, const QByteArray& body)
    {
        // Layout and language are both set before load(), so the components are created with them
        // in place. The fixture has to exist already, because the language is picked on its
        // engine.
        setTv(true);
        Messages* messages = fixture.tvMode() ? Messages::forEngine(fixture.engine()) : nullptr;
        if (!messages) {
            return false;
        }
        messages->setPickedLanguage(language);
        return fixture.load(window({1920, 1080}, body));
    }

private slots:
    // Runs once, before the first test function, so the instance is registered before a window
    // asks for the singleton.
    void initTestCase() { QmlSingletonInstance<TvMode>::set(&m_tvMode); }
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // the test returned early, so the TV layout does not leak into the next one.
    void cleanup() { setTv(false); }

    // The item under the rail shows the same thing from outside: a Column stacks its children, so
    // y 0 means that neither the title nor any padding of the empty rail leaves a gap.
    void emptyRailTakesNoSpace()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1280, 800}, R"(
            Column {
                width: parent.width
                PosterRail { objectName: "rail"; width: parent.width; title: "Empty"; model: 0 }
                Rectangle { objectName: "below"; width: 10; height: 10 }
            })")));
        QCOMPARE(fixture.item("rail")->height(), 0.0);
        QCOMPARE(fixture.item("below")->y(), 0.0);
    }

    void tvRailListIsTenTallerThanItsFirstCard()
    {
        setTv(true);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1920, 1080}, R"(
            PosterRail {
                objectName: "rail"; width: parent.width; title: "Rail"; model: 3
                firstItemWidth: 200
                delegate: PosterCard { required property int index; objectName: "card" + index; cardWidth: 200; title: "T" }
            })")));
        QQuickItem* list = fixture.item("railList");
        QVERIFY(list);
        // A list creates its delegates while it is laid out, so the first card may be absent right
        // after load(), and the next lines dereference it.
        QTRY_VERIFY(fixture.item("card0"));
        // For a width of 200 the card has to be 300 + 14 = 314 high, and the item around the list
        // 10 more, 324. The second check starts from the card's measured height.
        QCOMPARE(fixture.item("card0")->height(), 200 * 1.5 + 14);
        QCOMPARE(list->parentItem()->height(), fixture.item("card0")->height() + 10);
    }

    void progressStripe_data()
    {
        // The progress is QML source text, not a number, so that a row can paste in NaN. The card
        // is 100 wide, which makes the fill width equal to the percentage: 0.25 gives 25, and 1.7
        // is capped at 100. The fill of a row that is not shown is not looked at.
        QTest::addColumn<QByteArray>("progress");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("fill");
        QTest::newRow("a quarter") << QByteArray("0.25") << true << 25.0;
        QTest::newRow("over one") << QByteArray("1.7") << true << 100.0;
        QTest::newRow("zero") << QByteArray("0") << false << 0.0;
        QTest::newRow("not a number") << QByteArray("NaN") << false << 0.0;
    }
    void progressStripe()
    {
        QFETCH(QByteArray, progress);
        QFETCH(bool, shown);
        QFETCH(double, fill);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(
            window({390, 844}, "PosterCard { cardWidth: 100; title: \"T\"; progress: " + progress + " }")));
        QQuickItem* stripe = fixture.item("progressStripe");
        // The stripe has to exist in the hidden cases too; what changes with the progress is its
        // visibility.
        QVERIFY(stripe);
        QCOMPARE(stripe->isVisible(), shown);
        if (shown) {
            QCOMPARE(fixture.item("progressFill")->width(), fill);
        }
    }

    // Both cards are counted together, so the one visible subtitle in the whole window means that
    // the card without a year adds none.
    void movieWithoutYearHasOneOverlayLine()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({390, 844}, R"(
            Row {
                MovieCard { objectName: "a"; movieId: "1"; name: "Heat"; year: 1995 }
                MovieCard { objectName: "b"; movieId: "2"; name: "Untitled" }
            })")));
        QCOMPARE(countNamed(fixture.window()->contentItem(), "cardSubtitle"), 1);
    }

    void focusChromeFollowsTheWindowsShortestSide_data()
    {
        // The shortest sides are 390, 800 and 1080: the first keeps the frame at scale 1.0, the
        // other two bring it to 1.06.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("scale");
        QTest::newRow("phone: no frame") << QSize(390, 844) << false << 1.0;
        QTest::newRow("wide: frame and scale") << QSize(1280, 800) << false << 1.06;
        QTest::newRow("tv") << QSize(1920, 1080) << true << 1.06;
    }
    void focusChromeFollowsTheWindowsShortestSide()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tv);
        QFETCH(double, scale);
        setTv(tv);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window(size, R"(
            Row {
                PosterCard { objectName: "first"; cardWidth: 120; title: "One" }
                PosterCard { objectName: "second"; cardWidth: 120; title: "Two" }
            })")));
        QTest::keyClick(fixture.window(), Qt::Key_Tab);
        // Both cards name their focusable part alike, so this shows that a card has the focus, not
        // which of the two.
        QTRY_VERIFY(fixture.focusedItem() && fixture.focusedItem()->objectName() == "posterFocusable");
        QQuickItem* frame = nullptr;
        // The frame is taken from the focused item's own children, because a search by name
        // through the window could return the frame of the other card.
        for (QQuickItem* child : fixture.focusedItem()->childItems()) {
            if (child->objectName() == "focusFrame") {
                frame = child;
            }
        }
        QVERIFY(frame);
        // The comparison is repeated until it matches or times out, which leaves time for a scale
        // that changes gradually.
        QTRY_COMPARE(frame->scale(), scale);
    }

    // Return and the click each count one hit, so the total of 2 fails when one of them is lost or
    // handled twice. The card lies in the window's corner and is 120 wide, which puts the click at
    // (60, 60) halfway across it.
    void cardActivatesOnEnterAndTap()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1280, 800}, R"(
            PosterCard { objectName: "card"; property int hits: 0; cardWidth: 120; title: "T"; onActivated: hits++ })")));
        QTest::keyClick(fixture.window(), Qt::Key_Tab);
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QTest::mouseClick(fixture.window(), Qt::LeftButton, {}, QPoint(60, 60));
        QTRY_COMPARE(fixture.item("card")->property("hits").toInt(), 2);
    }

    void gridOf100kTitlesBuildsOnlyWhatIsOnScreen()
    {
        PosterListModel model(100000);
        // Watches the model's signals and indexes while the grid uses it and reports a broken one
        // as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QmlWindowFixture fixture;
        // Set before load(), because the body refers to titles by name. The model is declared
        // before the fixture and so outlives the engine that uses it.
        fixture.engine().rootContext()->setContextProperty("titles", &model);
        QVERIFY(fixture.load(window({1280, 800}, R"(
            PosterGrid {
                anchors.fill: parent
                model: titles
                delegate: PosterCard {
                    required property string name
                    objectName: "gridCard"
                    cardWidth: 140
                    title: name
                }
            })")));
        QQuickItem* grid = fixture.item("gridView");
        QVERIFY(grid);
        // Without this wait the upper limits below would also hold for a grid that has built
        // nothing yet.
        QTRY_VERIFY(countNamed(grid, "gridCard") > 0);
        QVERIFY2(countNamed(grid, "gridCard") < 200, qPrintable(QString::number(countNamed(grid, "gridCard"))));
        // A grid that read through the entire model would pass the card limit and fail here.
        QVERIFY(model.rowsRead() < 400);
        // The count covers all rows, so the few cards are not the result of a shortened list.
        QCOMPARE(grid->property("count").toInt(), 100000);
    }

    // Nine presses of the 1 key leave eight digits, so the ninth has to be ignored. Nine
    // backspaces then clear the field, the last of them acting on an empty text.
    void keypadTakesEightDigitsAndBackspace()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1280, 800}, R"(
            Column {
                TextInput { id: field; objectName: "field" }
                TvNumericKeypad { objectName: "keypad"; width: 400; target: field }
            })")));
        QQuickItem* one = fixture.item("keypadKey1");
        one->forceActiveFocus();
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(fixture.window(), Qt::Key_Return);
        }
        QCOMPARE(fixture.item("field")->property("text").toString(), "11111111");
        fixture.item("keypadBackspace")->forceActiveFocus();
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(fixture.window(), Qt::Key_Return);
        }
        QCOMPARE(fixture.item("field")->property("text").toString(), "");
        fixture.item("keypad")->setProperty("keypadEnabled", false);
        one->forceActiveFocus();
        // The disabled key still takes the focus. Without this check the last comparison would
        // also pass if Return had reached no key at all.
        QVERIFY(one->hasActiveFocus());
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QCOMPARE(fixture.item("field")->property("text").toString(), "");
    }

    // The first Return meets an empty field and must emit nothing. After the text becomes 42 the
    // same key press submits once, with the focus untouched in between, so the submit button has
    // to hold the focus even while it has nothing to submit.
    void keypadSubmitsOnlyWithDigits()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1280, 800}, R"(
            Column {
                TextInput { id: field; objectName: "field" }
                TvNumericKeypad { objectName: "keypad"; property int submits: 0; width: 400; target: field; onSubmitted: submits++ }
            })")));
        fixture.item("keypadSubmit")->forceActiveFocus();
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QCOMPARE(fixture.item("keypad")->property("submits").toInt(), 0);
        fixture.item("field")->setProperty("text", "42");
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QCOMPARE(fixture.item("keypad")->property("submits").toInt(), 1);
    }

    // The TV keyboard of a text field, pressed key by key with Enter as a remote does;
    // "<Back>" is the remote's Back. It types through the field's own editing (each key
    // one edit the page sees), caret at the end.
    void tvKeyboardTypesIntoItsField_data()
    {
        // The column edits counts the input's textEdited signals, accepts the field's accepted
        // signals, and open tells whether the keyboard is still shown at the end. A character key
        // is named tvKey_ plus its character; keys with a special job have names of their own,
        // such as tvKeyDone.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("edits");
        QTest::addColumn<int>("accepts");
        QTest::addColumn<bool>("open");

        const QString en = QStringLiteral("en");
        QTest::newRow("letters") << en << QString() << false << QStringList{"tvKey_h", "tvKey_i"} << "hi" << 2 << 0
                                 << true;
        QTest::newRow("appends to what the field holds")
            << en << "ab" << false << QStringList{"tvKey_c"} << "abc" << 1 << 0 << true;
        // Nine presses give nine characters and nine edits. The name tvKey__ is the prefix
        // followed by the underscore itself.
        QTest::newRow("address characters and space") << en << QString() << false
                                                      << QStringList{"tvKey_a", "tvKey_@", "tvKey_.", "tvKey_-",
                                                             "tvKey__", "tvKey_/", "tvKey_:", "tvKeySpace", "tvKey_7"}
                                                      << "a@.-_/: 7" << 9 << 0 << true;
        QTest::newRow("backspace") << en << "abc" << false << QStringList{"tvKeyBackspace", "tvKeyBackspace"} << "a"
                                   << 2 << 0 << true;
        // A backspace that removes nothing must not reach the page as an edit, hence 0.
        QTest::newRow("backspace on an empty field")
            << en << QString() << false << QStringList{"tvKeyBackspace"} << QString() << 0 << 0 << true;
        // The emoji takes two UTF-16 units in a QString, so the text starts with size 3. One press
        // has to remove both units in a single edit; removing one unit would leave half a
        // character behind.
        QTest::newRow("backspace removes a whole character")
            << en << u"a\U0001F600"_s << false << QStringList{"tvKeyBackspace"} << "a" << 1 << 0 << true;
        // Changing the set edits nothing, so these five presses make 3 edits.
        QTest::newRow("set switch to Arabic")
            << en << QString() << false << QStringList{"tvKey_s", "tvKeySet", "tvKey_ب", "tvKeySet", "tvKey_s"}
            << u"sبs"_s << 3 << 0 << true;
        QTest::newRow("Arabic app starts with the Arabic set")
            << "ar" << QString() << false << QStringList{"tvKey_ب", "tvKeySet", "tvKey_b"} << u"بb"_s << 2 << 0 << true;
        QTest::newRow("secret field") << en << QString() << true << QStringList{"tvKey_1", "tvKey_2", "tvKey_x"}
                                      << "12x" << 3 << 0 << true;
        // Done adds one accept and no edit.
        QTest::newRow("done accepts and closes")
            << en << QString() << false << QStringList{"tvKey_o", "tvKey_k", "tvKeyDone"} << "ok" << 2 << 1 << false;
        // Back is neither an edit nor an accept: the y typed after x stays, and the keyboard goes.
        QTest::newRow("back closes keeping the text")
            << en << "x" << false << QStringList{"tvKey_y", "<Back>"} << "xy" << 1 << 0 << false;
    }

    void tvKeyboardTypesIntoItsField()
    {
        QFETCH(QString, language);
        QFETCH(QString, startText);
        QFETCH(bool, secret);
        QFETCH(QStringList, presses);
        QFETCH(QString, text);
        QFETCH(int, edits);
        QFETCH(int, accepts);
        QFETCH(bool, open);

        QmlWindowFixture fixture;
        // Qt emits textEdited for edits by the user and not for a text assigned from code, so
        // setting the start text below leaves edits at 0.
        QVERIFY(loadOnTv(fixture, language, R"(
            TavrinTextField {
                id: field
                objectName: "field"
                property int edits: 0
                property int accepts: 0
                width: 600
                focus: true
                onAccepted: accepts++
                Connections {
                    target: field.input
                    function onTextEdited() { field.edits++ }
                }
            })"));
        QQuickItem* field = fixture.item("field");
        QQuickItem* input = fixture.item("fieldInput");
        field->setProperty("secret", secret);
        field->setProperty("text", startText);
        // Return opens the keyboard through the focused input, so the focus has to be there before
        // the key is sent.
        QTRY_VERIFY(input->hasActiveFocus());

        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QTRY_VERIFY(fixture.item("tvKeyboard") && fixture.item("tvKeyboard")->isVisible());
        // The first key of the app's own script has the focus.
        const QString firstKey = language == u"ar" ? u"tvKey_ض"_s : u"tvKey_q"_s;
        QTRY_COMPARE(fixture.focusedName(), firstKey);
        // Each key gets the focus directly and is then pressed with Return, so a press does not
        // depend on where the one before left the focus.
        for (const QString& press : presses) {
            if (press == u"<Back>") {
                QTest::keyClick(fixture.window(), Qt::Key_Escape);
                continue;
            }
            // After a change of set the new keys may take a moment to appear, and the next line
            // dereferences the item.
            QTRY_VERIFY2(fixture.item(press), qPrintable(press));
            fixture.item(press)->forceActiveFocus();
            QTest::keyClick(fixture.window(), Qt::Key_Return);
        }

        QCOMPARE(input->property("text").toString(), text);
        // Both sides count UTF-16 units, so the caret comparison also holds for characters outside
        // the basic plane.
        QCOMPARE(input->property("cursorPosition").toInt(), text.size());
        QCOMPARE(field->property("edits").toInt(), edits);
        QCOMPARE(field->property("accepts").toInt(), accepts);
        // A closed popup leaves the window's tree.
        QCOMPARE(fixture.item("tvKeyboard") && fixture.item("tvKeyboard")->isVisible(), open);
        if (open) {
            // The panel shows the text as the field does: dots for a secret.
            QCOMPARE(fixture.item("tvKeyboardText")->property("text").toString(),
                text.isEmpty() ? QString() : input->property("displayText").toString());
            // A plain field's panel has to contain the typed text and a secret one's must not.
            // Every string contains the empty string, so a secret row needs a text that is not
            // empty, such as 12x.
            QCOMPARE(fixture.item("tvKeyboardText")->property("text").toString().contains(text), !secret);
        } else {
            // Done and Back both have to hand the focus back to the input, or the remote would
            // have no place to go on from.
            QVERIFY(input->hasActiveFocus());
            TAVRIN_VERIFY_FOCUS_ON_CONTROL(fixture.window());
        }
    }

    // The keyboard sits along the window's bottom edge. Its letter and digit rows keep a
    // hardware keyboard's order in both languages; its row of special keys turns with
    // the layout, Done on the side where reading ends.
    void tvKeyboardSitsAtTheBottomAndTurnsInArabic_data()
    {
        // The two letters are neighbours in one row; the first also has the focus when the
        // keyboard opens.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstLetter");
        QTest::addColumn<QString>("secondLetter");
        QTest::newRow("en") << "en"
                            << "tvKey_q"
                            << "tvKey_w";
        QTest::newRow("ar") << "ar" << u"tvKey_ض"_s << u"tvKey_ص"_s;
    }

    void tvKeyboardSitsAtTheBottomAndTurnsInArabic()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstLetter);
        QFETCH(QString, secondLetter);
        const bool arabic = language == u"ar";

        QmlWindowFixture fixture;
        const QByteArray mirroring = arabic ? "true" : "false";
        // Language and direction are set separately: loadOnTv() picks the texts, while the pasted
        // LayoutMirroring lines turn the window's layout and pass that on to the items inside.
        QVERIFY(loadOnTv(fixture, language, "LayoutMirroring.enabled: " + mirroring + R"(
            LayoutMirroring.childrenInherit: true
            TavrinTextField { objectName: "field"; width: 600; focus: true })"));
        QTRY_VERIFY(fixture.item("fieldInput")->hasActiveFocus());
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QTRY_COMPARE(fixture.focusedName(), firstLetter);

        // Gives the rectangle in scene coordinates, so that keys with different parents can be
        // compared. A missing item gives an empty rectangle at the origin.
        const auto sceneRect = [&fixture](const QString& name) {
            QQuickItem* item = fixture.item(name);
            return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
        };
        // Layouts place their items in the polish step before a frame, so positions read earlier
        // could be out of date.
        QVERIFY(QQuickTest::qWaitForPolish(fixture.window()));
        const QRectF panel = sceneRect("tvKeyboard");
        // In a window 1080 high the panel has to end between 1020 and 1080 and begin below the
        // middle, 540.
        QVERIFY(panel.bottom() <= 1080 && panel.bottom() > 1080 - 60);
        QVERIFY(panel.top() > 1080 / 2);
        QVERIFY(sceneRect(firstLetter).x() < sceneRect(secondLetter).x());
        QVERIFY(sceneRect("tvKey_1").x() < sceneRect("tvKey_2").x());
        // The outcome of the comparison has to equal arabic itself: Done lies left of the set key
        // in Arabic and right of it in English. The letters and digits above are checked without
        // regard to the language.
        QCOMPARE(sceneRect("tvKeyDone").x() < sceneRect("tvKeySet").x(), arabic);
        QCOMPARE(sceneRect("tvKeyBackspace").x() < sceneRect("tvKeySpace").x(), arabic);

        // The arrows move over the keys as they lie, and never off the panel.
        QTest::keyClick(fixture.window(), Qt::Key_Right);
        QTRY_COMPARE(fixture.focusedName(), secondLetter);
        QTest::keyClick(fixture.window(), Qt::Key_Left);
        QTRY_COMPARE(fixture.focusedName(), firstLetter);
        // The focus has to end one row below the first letter. That fits an Up that stays where it
        // is; had it moved up a row, Down would merely have come back to the first letter.
        QTest::keyClick(fixture.window(), Qt::Key_Up);
        QTest::keyClick(fixture.window(), Qt::Key_Down);
        QTRY_COMPARE(fixture.focusedName(), arabic ? u"tvKey_ش"_s : u"tvKey_a"_s);
    }

    // Tab has to pass over the first two buttons and stop at the third. Setting the focus by hand
    // is tried as well, because a button that is merely left out of the tab order would still
    // accept it.
    void unusablePrimaryButtonCannotTakeFocusOnTv()
    {
        setTv(true);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1920, 1080}, R"(
            Column {
                TavrinPrimaryButton { objectName: "off"; label: "Off"; actionable: false }
                TavrinPrimaryButton { objectName: "busy"; label: "Busy"; loading: true }
                TavrinPrimaryButton { objectName: "on"; label: "On" }
            })")));
        QTest::keyClick(fixture.window(), Qt::Key_Tab);
        QTRY_COMPARE(fixture.focusedName(), "on");
        fixture.item("off")->forceActiveFocus();
        QVERIFY(!fixture.item("off")->hasActiveFocus());
    }

    void tvSwitchRowAsksForTheOppositeValue()
    {
        setTv(true);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1920, 1080}, R"(
            AdaptiveSettingsSwitchRow {
                objectName: "row"; property var asked; width: 600
                icon: "notifications"; title: "Alerts"; subtitle: "Show alerts"; value: true
                onToggled: v => asked = v
            })")));
        QQuickItem* row = fixture.item("tvSettingsSwitchRow");
        QVERIFY(row);
        row->forceActiveFocus();
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        // The row starts switched on, so Return has to ask for false. The property is undefined
        // until the signal arrives, so a missing signal is not mistaken for that answer.
        QCOMPARE(fixture.item("row")->property("asked"), QVariant(false));
        QQuickItem* thumb = findNamed(row, "switchThumb");
        QVERIFY(thumb);
        // This QColor constructor ignores the alpha byte and makes an opaque colour.
        QCOMPARE(thumb->property("color").value<QColor>(), QColor(0xFF050D22));
    }

    // Three rows have two gaps, hence two dividers, with none before the first row or after the
    // last. The section gets no title, so its title item has to be hidden.
    void sectionDrawsDividersBetweenRowsOnly()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({390, 844}, R"(
            TavrinSettingsSection {
                width: 360
                Rectangle { width: 10; height: 40 }
                Rectangle { width: 10; height: 40 }
                Rectangle { width: 10; height: 40 }
            })")));
        QTRY_COMPARE(countNamed(fixture.window()->contentItem(), "sectionDivider"), 2);
        QVERIFY(!fixture.item("sectionTitle")->isVisible());
    }

    void loadingViewCountsSecondsAndKeepsAMessage()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({390, 844}, R"(
            Row {
                LoadingStatusView { objectName: "counting" }
                LoadingStatusView { objectName: "message"; message: "Fetching" }
            })")));
        QQuickItem* counting = fixture.item("counting");
        // Both views hold a line of this name, so the search is limited to the children of the
        // given view. A missing line gives an empty string, which fails the comparison instead of
        // crashing the test.
        auto line = [&](QQuickItem* view) {
            for (QQuickItem* child : view->childItems()) {
                if (child->objectName() == "loadingStatusLine") {
                    return child->property("text").toString();
                }
            }
            return QString();
        };
        // Compared without a retry, so the text has to be read before the counter's first step;
        // the next line waits for that step.
        QCOMPARE(line(counting), "Loading content… 0s");
        QTRY_COMPARE(line(counting), "Loading content… 1s");
        // The other view's counter has moved on by now, so this also shows that a message is not
        // replaced by the seconds.
        QCOMPARE(line(fixture.item("message")), "Fetching");
    }

    // Expects the TV layout to be off, as cleanup() leaves it after the tests before. The header
    // has a width and a title and still takes no height.
    void tvPageHeaderTakesNoSpaceOutsideTv()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(
            window({1280, 800}, "TvPageHeader { objectName: \"header\"; width: 600; title: \"History\" }")));
        QCOMPARE(fixture.item("header")->height(), 0.0);
    }

    // The overlay has to focus its button without help. Return then leads through
    // ProfileSwitchEntry to the confirmation, exactly once.
    void kidsBlockedSwitchGoesThroughTheProfileSwitch()
    {
        RecordingSwitch confirmation;
        ProfileSwitchEntry entry(nullptr);
        entry.setConfirmation(&confirmation);
        // Registered before load(), so that the overlay finds this entry. It and the confirmation
        // are declared before the fixture and outlive its window.
        QmlSingletonInstance<ProfileSwitchEntry>::set(&entry);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({1280, 800}, "KidsBlockedOverlay { anchors.fill: parent }")));
        QTRY_COMPARE(fixture.focusedName(), "kidsBlockedSwitchProfile");
        QTest::keyClick(fixture.window(), Qt::Key_Return);
        QCOMPARE(confirmation.calls, 1);
    }

    // Arabic script sits higher and deeper than Latin: a field holding it keeps the
    // height of one holding Latin, so nothing below moves. In a mirrored page an empty
    // field's cursor waits on the right, where right-to-left typing starts.
    void textFieldKeepsItsHeightAndStartsOnTheReadingSide()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({800, 600}, R"(
            Column {
                width: 400
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                TavrinTextField { objectName: "latin"; width: parent.width; label: "Name"; text: "Home" }
                TavrinTextField { objectName: "arabic"; width: parent.width; label: "Name"; text: "القائمة الرئيسية" }
                TavrinTextField { objectName: "empty"; width: parent.width; label: "Name"; focus: true }
            }
        )")));
        QQuickItem* latin = fixture.item("latin");
        QQuickItem* arabic = fixture.item("arabic");
        // The inner input carries the field's objectName plus Input.
        QQuickItem* empty = fixture.item("emptyInput");
        QVERIFY(latin && arabic && empty);
        QTRY_VERIFY(empty->hasActiveFocus());
        // Outer and inner heights are compared separately, because a frame of fixed height could
        // hide an input that has grown.
        QCOMPARE(arabic->height(), latin->height());
        QCOMPARE(fixture.item("arabicInput")->height(), fixture.item("latinInput")->height());
        // The rectangle is in the input's own coordinates, so an x beyond half its width means the
        // right side.
        const QRectF cursor = empty->property("cursorRectangle").toRectF();
        QVERIFY2(cursor.x() > empty->width() / 2, qPrintable(QString::number(cursor.x())));
    }

    void errorScreenNamesTheError()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(window({390, 844}, R"(
            Column {
                ErrorScreen { width: 300; height: 100; errorText: "<b>No route</b>" }
            })")));
        QCOMPARE(fixture.item("errorText")->property("text").toString(), "Error: <b>No route</b>");
        // The text property would read the same with rich text, which would hide the tags and show
        // the words in bold; the plain format is what keeps them on screen as written.
        QCOMPARE(fixture.item("errorText")->property("textFormat").toInt(), int(Qt::PlainText));
    }
};

// The windows need a GUI application, which this main function creates. The moc output is included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(KitViewsTest)
#include "tst_kit_views.moc"
