// The root QML loads from the module resources and takes keyboard input.

#include "app/qml_engine_setup.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

class RootQmlTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheSplashWithFocusAndKeepsItOnKeys()
    {
        QQmlApplicationEngine engine;
        tavrin::setupQmlEngine(engine);
        engine.load(tavrin::rootQmlUrl());
        QCOMPARE(engine.rootObjects().size(), 1);

        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        auto* splash = window->findChild<QQuickItem*>("splashPage");
        QVERIFY(splash);
        QTRY_VERIFY(splash->hasActiveFocus());

        auto* version = window->findChild<QQuickItem*>("splashVersion");
        QVERIFY(version);
        QVERIFY(!version->property("text").toString().isEmpty());

        // Keys reach the page and leave the window open with focus where it was.
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(splash->hasActiveFocus());
    }
};

QTEST_MAIN(RootQmlTest)
#include "tst_root_qml.moc"
