// Views read the size set of their window: it follows the window's size and the TV
// layout, and bindings re-evaluate only when the set really changes.

#include "core/layout/layout_metrics_provider.h"
#include "core/storage/secure_storage_service.h"
#include "core/theme/app_theme.h"
#include "core/tv/tv_mode.h"
#include "support/await.h"
#include "support/memory_secure_store.h"
#include "support/qml_window_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

namespace {

const QByteArray kView = R"(
import QtQuick
import Tavrin
Window {
    width: 1280; height: 720
    Component.onCompleted: TavrinLayoutMetrics.window = this
    Item {
        objectName: "poster"
        width: TavrinLayoutMetrics.current.posterWidth
        // Calls into the set re-evaluate with it, not only with their arguments.
        property int columns: TavrinLayoutMetrics.current.catalogPosterColumnCount(1000)
        property bool wide: TavrinLayoutMetrics.useStreamingWebTopNav
        property color focusColor: AppTheme.focusColor
    }
}
)";

} // namespace

class LayoutMetricsProviderTest : public QObject {
    Q_OBJECT

    MemorySecureStore m_store;
    SecureStorageService m_storage{m_store};

private slots:
    void followsTheWindowAndTheTvLayout()
    {
        QmlWindowFixture fixture;
        QVERIFY(fixture.load(kView));
        QQuickWindow* window = fixture.window();
        QQuickItem* poster = fixture.item("poster");
        QCOMPARE(poster->width(), 260.0);
        QVERIFY(poster->property("wide").toBool());
        auto* provider = fixture.engine().singletonInstance<LayoutMetricsProvider*>(
            qmlTypeId("Tavrin", 1, 0, "TavrinLayoutMetrics"));
        QVERIFY(provider);
        QSignalSpy changed(provider, &LayoutMetricsProvider::changed);

        // Within a tier no binding re-evaluates.
        window->resize(1500, 800);
        QTRY_COMPARE(window->width(), 1500);
        QCOMPARE(changed.count(), 0);

        window->resize(800, 600);
        QTRY_COMPARE(poster->width(), 160.0);
        QCOMPARE(poster->property("columns").toInt(), 4); // medium: (944 + 24) / 204
        window->resize(500, 600);
        QTRY_COMPARE(poster->width(), 118.0);
        QVERIFY(!poster->property("wide").toBool());

        // The TV layout scales the large tier to the window, whatever its width.
        await(fixture.tvMode()->setTvLayoutEnabled(true, &m_storage));
        QCOMPARE(poster->width(), 118.0); // 260 x 0.52 x 0.875
        QCOMPARE(poster->property("columns").toInt(), 6); // at most 6 in the TV layout
        QVERIFY(!poster->property("wide").toBool());
        window->resize(1920, 1080);
        QTRY_COMPARE(poster->width(), 228.0);
        QCOMPARE(poster->property("focusColor").value<QColor>(), QColor(0xFF, 0xC8, 0x32, 89)); // gold at 35 %

        await(fixture.tvMode()->setTvLayoutEnabled(false, &m_storage));
        QCOMPARE(poster->width(), 260.0);
        QVERIFY(poster->property("wide").toBool());
        QVERIFY(poster->property("focusColor").value<QColor>() != QColor(0xFF, 0xC8, 0x32, 89));
    }
};

QTEST_MAIN(LayoutMetricsProviderTest)
#include "tst_layout_metrics_provider.moc"
