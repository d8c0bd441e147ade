// QML reads texts through `Messages`; bound texts follow the language.

#include "core/l10n/app_localizations.h"
#include "core/l10n/messages.h"
#include "support/qml_text.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

class MessagesQmlTest : public QObject {
    Q_OBJECT

private slots:
    // The bindings are made once and never touched again; every later value comes from
    // re-evaluation after a pick. The steps build on each other, since the signal count and the
    // revision carry over from one pick to the next.
    void boundTextsFollowTheLanguage()
    {
        // Declared before the item so that it is destroyed after it; the item's bindings belong to
        // this engine.
        tavrin::test::AppQmlEngine engine;
        const std::unique_ptr<QObject> item = tavrin::test::createFromQml(engine, R"(
            import QtQuick
            import Tavrin
            Item {
                property string title: Messages.tr.text("signOut")
                property string prompt: Messages.tr.format("enterPinFor", ["Sam"])
                property string failure: Messages.tr.format("resolveProfileError", ["Profile not found"])
                property string probe: Messages.tr.format("catalogProbeLine", ["Movies", 12, null])
                property string unknown: Messages.tr.format("noSuchFormatter", [1])
                property bool arabic: Messages.isArabic
            }
        )");
        QVERIFY(item);

        Messages* messages = Messages::forEngine(engine);
        QVERIFY(messages);
        // Fixes the starting language, so the expected texts do not depend on the one the engine
        // began with. The spy is created after this pick and does not count it.
        messages->setPickedLanguage(QStringLiteral("en"));
        QCOMPARE(item->property("title").toString(), QStringLiteral("Sign Out"));
        // The null in the QML list must arrive as std::nullopt. Comparing with the accessor's own
        // result checks the passing of arguments without repeating the wording here.
        QCOMPARE(item->property("probe").toString(),
            AppLocalizations::inEnglish().catalogProbeLine(QStringLiteral("Movies"), 12, std::nullopt));
        // An unknown formatter gives back its own name instead of failing, which is what makes a
        // misspelt one visible on screen.
        QCOMPARE(item->property("unknown").toString(), QStringLiteral("noSuchFormatter"));

        QSignalSpy changes(messages, &Messages::languageChanged);
        const int revision = messages->revision();
        messages->setPickedLanguage(QStringLiteral("ar"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(messages->revision(), revision + 1);
        QCOMPARE(item->property("title").toString(), QStringLiteral("تسجيل الخروج"));
        // The name keeps its own direction inside the Arabic sentence.
        QCOMPARE(item->property("prompt").toString(), QStringLiteral("أدخل الرمز لـ \u2068Sam\u2069"));
        // The argument was an English error text, yet the result is wholly Arabic: this formatter
        // translates the message it is given and does not merely insert it.
        QCOMPARE(item->property("failure").toString(), QStringLiteral("الملف الشخصي غير موجود"));
        QCOMPARE(item->property("arabic").toBool(), true);
        // C++ code beside a view reads the view's language, also from an object the view's
        // controller made itself.
        QVERIFY(AppLocalizations::of(item.get()).isArabic());
        // The engine did not create this object, so the language has to be found through its
        // parent. It is declared after the item and so destroyed first, which detaches it;
        // otherwise the item would delete a child that lives on the stack.
        QObject madeByTheController(item.get());
        QVERIFY(AppLocalizations::of(&madeByTheController).isArabic());

        // Picking the language already in use must not signal, or bound texts would be evaluated
        // again for nothing.
        messages->setPickedLanguage(QStringLiteral("ar"));
        QCOMPARE(changes.size(), 1);

        messages->setPickedLanguage(QStringLiteral("en"));
        QCOMPARE(item->property("title").toString(), QStringLiteral("Sign Out"));
        QCOMPARE(item->property("arabic").toBool(), false);
    }

    // The rows cover the order of choice: a supported pick, then the first preference that is
    // supported, then English.
    void languageIsThePickThenTheFirstSupportedPreference_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pick wins") << "en" << QStringList{"ar-EG"} << "en";
        // "fr-FR" is skipped and "ar-EG" is matched by its language part, giving "ar"; "en-US"
        // comes later and is not reached.
        QTest::newRow("first supported preference") << "" << QStringList{"fr-FR", "ar-EG", "en-US"} << "ar";
        QTest::newRow("preference order") << "" << QStringList{"en-GB", "ar"} << "en";
        QTest::newRow("nothing supported") << "" << QStringList{"de-DE", "ja"} << "en";
        QTest::newRow("no preferences") << "" << QStringList{} << "en";
        // A pick that is not supported counts as no pick and leaves the choice to the preferences,
        // rather than falling straight back to English.
        QTest::newRow("unsupported pick ignored") << "fr" << QStringList{"ar-SA"} << "ar";
    }

    void languageIsThePickThenTheFirstSupportedPreference()
    {
        QFETCH(QString, picked);
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(Messages::resolveLanguage(picked, preferred), expected);
    }
};

QTEST_MAIN(MessagesQmlTest)
#include "tst_messages_qml.moc"
