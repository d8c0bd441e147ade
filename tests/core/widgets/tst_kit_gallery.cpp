/*
 * Loads the kit's QML pages and its confirm dialog into a gallery window for each layout and
 * language, and saves a capture of each. Pictures come from a fake host: the poster model hands
 * out image addresses, RemoteImage asks the shared fetcher, and the redirect leads the request to
 * the host, which draws the artwork on demand. The checks ask only that pages load, popups open
 * and captures are written; the look is left to a person. The shared dialog service and fetcher
 * are installed in `initTestCase`, before the first page is built.
 */
#include "core/widgets/dialog_service.h"
#include "core/widgets/image_bytes_fetcher.h"
#include "core/widgets/remote_image.h"
#include "support/fake_cloud.h"
#include "support/gallery_window.h"
#include "support/poster_list_model.h"
#include "support/redirect_to_host.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

using namespace tavrin::test;

namespace {

// A poster or logo the fake image host serves: a gradient with its name on it.
QByteArray artwork(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The name alone picks both hues, so a picture looks the same each time it is asked for. With
    // a seed of 1000 the hues are 1000 % 360 = 280 and 142 % 360 = 142; the remainder keeps them
    // within the 0 to 359 that HSV accepts.
    const uint seed = qHash(name);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(int(seed % 360), 160, 200));
    gradient.setColorAt(1, QColor::fromHsv(int((seed / 7) % 360), 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font;
    font.setPixelSize(size.width() / 8);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    // Drawing is ended before the image is encoded, so the painter no longer holds it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A popup (tooltip, menu) that belongs to `owner` and is open.
QObject* openPopupOf(QObject* owner, const char* type)
{
    // Matched by class name because the Qt Quick Controls popup classes are not public C++ types.
    // `opened` turns true only once the enter transition is over, so a caller polls this until it
    // stops returning null and then captures a settled popup.
    for (QObject* child : owner->findChildren<QObject*>()) {
        if (child->inherits(type) && child->property("opened").toBool()) {
            return child;
        }
    }
    return nullptr;
}

// The kit views' menu button at the window's top end: its tooltip as the keyboard
// focus shows it, then its menu open.
void showToolTipAndMenu(GalleryWindow& gallery)
{
    QQuickItem* opener = gallery.fixture().item("menuOpener");
    QVERIFY(opener);
    // The Tab reason makes this count as keyboard focus; plain focus would not bring up the focus
    // look that shows the tooltip.
    opener->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(openPopupOf(opener, "QQuickToolTip"));
    QVERIFY(!gallery.capture("kit-tooltip").isEmpty());

    QObject* menu = opener->findChild<QObject*>("galleryMenu");
    QVERIFY(menu);
    QMetaObject::invokeMethod(menu, "open");
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(!gallery.capture("kit-menu").isEmpty());
    QMetaObject::invokeMethod(menu, "close");
}

QByteArray kitPage(const QString& name)
{
    // `KIT_PAGES_DIR` is joined to "/" by the compiler, so the build must define it as a quoted
    // string. A page that cannot be opened comes back as empty bytes.
    QFile file(QStringLiteral(KIT_PAGES_DIR "/") + name + QStringLiteral(".qml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The kit pages in the three layouts and both languages, written as PNGs under
// <build>/screenshots for people to look at.
class KitGalleryTest : public QObject {
    Q_OBJECT

    FakeCloud m_host;
    // The order of these members matters: the redirect needs the host's origin and the fetcher
    // keeps to the redirect, so each is built after what it uses and destroyed before it.
    RedirectToHost m_network{m_host.origin()};
    ImageBytesFetcher m_fetcher{nullptr, Delay::real(), &m_network};
    PosterListModel m_posters{60, QStringLiteral("http://images.example/img/poster")};
    DialogService m_dialogs{nullptr};

private slots:
    void initTestCase()
    {
        QmlSingletonInstance<DialogService>::set(&m_dialogs);
        m_host.onRaw("GET", "/img/*", [](const RecordedRequest& request) {
            const QString name = QFileInfo(request.path).baseName();
            // Names starting with "logo" get a wide 16:9 picture (320 by 180), the rest a 2:3
            // poster (300 by 450), so cards are filled with artwork of a fitting shape.
            const QSize size = name.startsWith("logo") ? QSize(320, 180) : QSize(300, 450);
            return FakeResponse::raw(artwork(name, size), "image/png");
        });
        RemoteImage::setFetcher(&m_fetcher);
    }

    // Four pages, three layouts and two languages give 24 rows; Arabic is there to show the
    // right-to-left layout.
    void kitPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (const char* page : {"kit_cards", "kit_controls", "kit_views", "kit_settings"}) {
            for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
                for (const char* language : {"en", "ar"}) {
                    QTest::addRow("%s-%s-%s", page, qPrintable(GalleryWindow::nameOf(tier)), language)
                        << QString::fromLatin1(page) << tier << QString::fromLatin1(language);
                }
            }
        }
    }
    void kitPages()
    {
        QFETCH(QString, page);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        GalleryWindow gallery;
        // Set before `load`, so the page's bindings find `posters` as soon as they are first
        // evaluated.
        gallery.fixture().engine().rootContext()->setContextProperty("posters", &m_posters);
        QVERIFY(gallery.load(tier, language, kitPage(page)));
        // A page may have either item or neither. A window has one active focus item, so if both
        // exist the control, asked last, keeps it.
        for (const char* name : {"focusedCard", "focusedControl"}) {
            if (QQuickItem* item = gallery.fixture().item(name)) {
                item->forceActiveFocus(Qt::TabFocusReason);
            }
        }
        const QString path = gallery.capture(QString(page).replace('_', '-'));
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo(path).size() > 0);
        // Only this page is expected to hold the menu button, and the helper fails without it. It
        // runs last because a failed check inside it returns from the helper, not from this test.
        if (page == QLatin1String("kit_views")) {
            showToolTipAndMenu(gallery);
        }
    }

    void confirmDialog_data()
    {
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
            for (const char* language : {"en", "ar"}) {
                QTest::addRow("%s-%s", qPrintable(GalleryWindow::nameOf(tier)), language)
                    << tier << QString::fromLatin1(language);
            }
        }
    }
    void confirmDialog()
    {
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        GalleryWindow gallery;
        QVERIFY(gallery.load(tier, language, "TavrinGlowBackground { anchors.fill: parent }\nConfirmDialogHost {}"));
        // Asked for after the page is loaded, so the dialog host is there to show it. The answer
        // is held but not awaited, since nobody presses a button here.
        auto answer = m_dialogs.showTvConfirmDialog(
            {"Sign out?", "You will need to sign in again.", "Sign Out", "Cancel", true});
        QTRY_VERIFY(gallery.fixture().item("confirmDialogTitle"));
        QVERIFY(!gallery.capture("kit-dialog").isEmpty());
        // The service is shared by all rows, so the open dialog is ended here and does not carry
        // over into the next window.
        m_dialogs.dismiss();
    }
};

// Windows and text drawing need a full GUI application, unlike the tests that run without one.
QTEST_MAIN(KitGalleryTest)
#include "tst_kit_gallery.moc"
