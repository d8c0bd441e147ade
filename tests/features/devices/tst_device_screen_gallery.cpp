// Pictures of the devices page in the phone, wide and TV layouts, in English and
// Arabic, written under <build>/screenshots for a person to look at: the list, and the
// options of a locked device.

#include "devices_app.h"
#include "support/gallery_window.h"

#include <QTest>

using namespace tavrin::test;

class DeviceScreenGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void pages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (const char* page : {"device-management", "device-options"}) {
            for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
                for (const char* language : {"en", "ar"}) {
                    const QString name = QStringLiteral("%1-%2-%3").arg(page, GalleryWindow::nameOf(tier), language);
                    QTest::newRow(qPrintable(name)) << QString(page) << tier << QString(language);
                }
            }
        }
    }

    void pages()
    {
        QFETCH(QString, page);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        DevicesApp app;
        QVERIFY(app.open(GalleryWindow::sizeOf(tier), language, tier == GalleryTier::Tv));
        if (page == QLatin1String("device-options")) {
            app.click(app.shown("deviceCard_phone"));
            QTRY_VERIFY(app.shown("removeOption"));
        }
        QVERIFY(!app.capture(page, GalleryWindow::nameOf(tier), language).isEmpty());
    }
};

QTEST_MAIN(DeviceScreenGalleryTest)
#include "tst_device_screen_gallery.moc"
