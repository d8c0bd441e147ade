#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "core/widgets/dialog_service.h"
#include "core/widgets/notice_service.h"
#include "support/await.h"
#include "support/memory_secure_store.h"
#include "support/qml_window_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

const QByteArray dialogWindow = R"(
import QtQuick
import Tavrin
Window {
    width: 1280
    height: 800
    ConfirmDialogHost {}
    NoticeHost {}
})";

ConfirmRequest question(bool destructive = false)
{
    return {QStringLiteral("Sign out?"), QStringLiteral("You will need to sign in again."), QStringLiteral("Sign Out"),
        QStringLiteral("Cancel"), destructive};
}

} // namespace

// The app-wide confirmation dialog, answered from C++ and by keys.
class DialogServiceTest : public QObject {
    Q_OBJECT

    MemorySecureStore m_store;
    SecureStorageService m_storage{m_store};
    // What the window's hosts show.
    DialogService m_dialogs{nullptr};
    NoticeService m_notices{nullptr};
    TvMode m_tvMode{nullptr};

private slots:
    void initTestCase()
    {
        QmlSingletonInstance<DialogService>::set(&m_dialogs);
        QmlSingletonInstance<NoticeService>::set(&m_notices);
        QmlSingletonInstance<TvMode>::set(&m_tvMode);
    }
    void cleanup() { await(m_tvMode.setTvLayoutEnabled(false, &m_storage)); }

    void answersFromCpp_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QVariant>("answer"); // invalid for none
        QTest::newRow("confirmed") << 0 << QVariant(true);
        QTest::newRow("refused") << 1 << QVariant(false);
        QTest::newRow("dismissed") << 2 << QVariant();
    }
    void answersFromCpp()
    {
        QFETCH(int, how);
        QFETCH(QVariant, answer);
        DialogService dialogs(nullptr);
        auto task = dialogs.showTvConfirmDialog(question());
        QVERIFY(dialogs.isOpen());
        QCOMPARE(dialogs.title(), "Sign out?");
        (how == 0 ? dialogs.accept() : how == 1 ? dialogs.reject() : dialogs.dismiss());
        const std::optional<bool> result = await(std::move(task));
        QCOMPARE(result.has_value(), answer.isValid());
        if (result) {
            QCOMPARE(*result, answer.toBool());
        }
        QVERIFY(!dialogs.isOpen());
    }

    void requestsWaitTheirTurn()
    {
        DialogService dialogs(nullptr);
        auto first = dialogs.showTvConfirmDialog(question());
        auto second = dialogs.showTvConfirmDialog({"Delete?", "Gone for good.", "Delete", "Keep", true});
        QCOMPARE(dialogs.title(), "Sign out?");
        dialogs.accept();
        QCOMPARE(dialogs.title(), "Delete?");
        QVERIFY(dialogs.destructive());
        dialogs.reject();
        QCOMPARE(await(std::move(first)), std::optional<bool>(true));
        QCOMPARE(await(std::move(second)), std::optional<bool>(false));
    }

    void keysAnswerTheDialog_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<int>("key");
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("desktop: Enter confirms") << false << false << int(Qt::Key_Return) << QVariant(true);
        QTest::newRow("desktop: destructive starts on Cancel")
            << false << true << int(Qt::Key_Return) << QVariant(false);
        QTest::newRow("desktop: Escape dismisses") << false << false << int(Qt::Key_Escape) << QVariant();
        QTest::newRow("tv: select confirms") << true << false << int(Qt::Key_Return) << QVariant(true);
        QTest::newRow("tv: Back dismisses") << true << false << int(Qt::Key_Back) << QVariant();
        QTest::newRow("tv: destructive starts on Cancel") << true << true << int(Qt::Key_Space) << QVariant(false);
    }
    void keysAnswerTheDialog()
    {
        QFETCH(bool, tv);
        QFETCH(bool, destructive);
        QFETCH(int, key);
        QFETCH(QVariant, answer);
        await(m_tvMode.setTvLayoutEnabled(tv, &m_storage));
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(dialogWindow));
        auto task = m_dialogs.showTvConfirmDialog(question(destructive));
        QTRY_VERIFY(fixture.focusedItem() && fixture.focusedName() == (destructive ? "dialogCancel" : "dialogConfirm"));
        QTest::keyClick(fixture.window(), Qt::Key(key));
        const std::optional<bool> result = await(std::move(task));
        QCOMPARE(result.has_value(), answer.isValid());
        if (result) {
            QCOMPARE(*result, answer.toBool());
        }
        QTRY_VERIFY(!m_dialogs.isOpen());
    }

    void destructiveConfirmIsRedOnPhone()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(dialogWindow));
        auto task = m_dialogs.showTvConfirmDialog(question(true));
        QTRY_VERIFY(fixture.item("dialogConfirmFill"));
        QCOMPARE(fixture.item("dialogConfirmFill")->property("color").value<QColor>(), QColor(0xFFFF5B4A));
        m_dialogs.dismiss();
        QVERIFY(!await(std::move(task)));
    }

    void noticesShowOneAfterAnother()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(dialogWindow));
        m_notices.show("Saved");
        m_notices.show("Removed");
        QTRY_COMPARE(fixture.item("noticeText")->property("text").toString(), "Saved");
        QVERIFY(fixture.item("noticeBar")->isVisible());
        m_notices.next();
        QTRY_COMPARE(fixture.item("noticeText")->property("text").toString(), "Removed");
        m_notices.next();
        QTRY_VERIFY(!fixture.item("noticeBar")->isVisible());
    }

    void noticesShowTheirTone_data()
    {
        QTest::addColumn<NoticeTone>("tone");
        QTest::addColumn<QColor>("color");
        QTest::newRow("plain") << NoticeTone::Plain << QColor(0xFF0F2556);
        QTest::newRow("success: green") << NoticeTone::Success << QColor(0xFF46D369);
        QTest::newRow("failure: red at 90 %") << NoticeTone::Failure << QColor(0xFF, 0x5B, 0x4A, 230);
    }
    void noticesShowTheirTone()
    {
        QFETCH(NoticeTone, tone);
        QFETCH(QColor, color);
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(dialogWindow));
        m_notices.show("Connection OK", tone);
        QTRY_VERIFY(fixture.item("noticeBar")->isVisible());
        QCOMPARE(fixture.item("noticeBar")->property("color").value<QColor>(), color);
        m_notices.next();
    }
};

QTEST_MAIN(DialogServiceTest)
#include "tst_dialog_service.moc"
