/*
 * Builds a QML window for one tier and language and saves a picture of it. addPageRows() supplies
 * the test rows, load() sets the TV layout and language, then wraps the body in a generated
 * Window, and capture() waits for the pictures and grabs the result. load() has to come first: it
 * also stores the tier and language that name the screenshot.
 */
#include "support/gallery_window.h"

#include "core/l10n/messages.h"
#include "core/tv/tv_mode.h"
#include "core/widgets/remote_image.h"
#include "support/await.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace tavrin::test {

namespace {

// Searches the item and its descendants depth first and stops at the first picture still loading.
// Pictures that failed do not count, so they do not hold up a capture.
bool anyLoading(QQuickItem* item)
{
    if (auto* image = qobject_cast<RemoteImage*>(item); image && image->status() == RemoteImage::Status::Loading) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), anyLoading);
}

} // namespace

GalleryWindow::GalleryWindow() = default;

GalleryWindow::~GalleryWindow()
{
    // load() may have left another language picked. The fixture is still alive here, as members
    // are destroyed after this body; an engine without Messages is skipped.
    if (Messages* messages = Messages::forEngine(m_fixture.engine())) {
        messages->setPickedLanguage(QStringLiteral("en"));
    }
}

QSize GalleryWindow::sizeOf(GalleryTier tier)
{
    switch (tier) {
    case GalleryTier::Phone:
        return {390, 844};
    case GalleryTier::Wide:
        return {1280, 800};
    case GalleryTier::Tv:
        break;
    }
    return {1920, 1080};
}

void GalleryWindow::addPageRows(std::initializer_list<const char*> pages)
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<GalleryTier>("tier");
    QTest::addColumn<QString>("language");
    for (const char* page : pages) {
        // Two pages give 2 x 3 x 2 = 12 rows. Values are streamed in the order the columns were
        // added.
        for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
            for (const char* language : {"en", "ar"}) {
                const QString name
                    = QStringLiteral("%1-%2-%3").arg(QLatin1String(page), nameOf(tier), QLatin1String(language));
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(page) << tier << QString::fromLatin1(language);
            }
        }
    }
}

QString GalleryWindow::nameOf(GalleryTier tier)
{
    switch (tier) {
    case GalleryTier::Phone:
        return QStringLiteral("phone");
    case GalleryTier::Wide:
        return QStringLiteral("wide");
    case GalleryTier::Tv:
        break;
    }
    return QStringLiteral("tv");
}

QString GalleryWindow::screenshotDir()
{
    // The macro must expand to a string literal, as QStringLiteral takes nothing else.
    return QStringLiteral(TAVRIN_SCREENSHOT_DIR);
}

bool GalleryWindow::load(GalleryTier tier, const QString& language, const QByteArray& body)
{
    m_tier = tier;
    m_language = language;
    TvMode* tvMode = m_fixture.tvMode();
    Messages* messages = Messages::forEngine(m_fixture.engine());
    if (!tvMode || !messages) {
        return false;
    }
    // Awaited before the QML is loaded, so the page is built with the right layout from the start
    // instead of switching afterwards.
    await(tvMode->setTvLayoutEnabled(tier == GalleryTier::Tv, &m_storage));
    messages->setPickedLanguage(language);
    const QSize size = sizeOf(tier);
    const QByteArray rtl = language == QLatin1String("ar") ? "true" : "false";
    const QByteArray qml = "import QtQuick\nimport QtQuick.Layouts\nimport Tavrin\n"
                           "Window {\n    id: galleryWindow\n"
                           "    width: "
        + QByteArray::number(size.width()) + "\n    height: " + QByteArray::number(size.height())
        + "\n    color: AppTheme.navy\n"
          "    LayoutMirroring.enabled: "
        + rtl
        + "\n    LayoutMirroring.childrenInherit: true\n"
          "    Component.onCompleted: TavrinLayoutMetrics.window = galleryWindow\n"
        + body + "\n}\n";
    return m_fixture.load(qml);
}

QString GalleryWindow::capture(const QString& page)
{
    QQuickWindow* window = m_fixture.window();
    if (!window) {
        return {};
    }
    // Pictures load after a turn of the event loop; wait for them to arrive (or fail).
    QTest::qWait(50);
    // After 20 seconds the shot is taken anyway, with a warning, so one stuck picture does not
    // fail the capture.
    if (!QTest::qWaitFor([window] { return !anyLoading(window->contentItem()); }, 20000)) {
        qWarning("pictures still loading when the screenshot was taken");
    }
    QTest::qWait(300); // animations (focus scale) come to rest
    const QImage shot = window->grabWindow();
    QDir().mkpath(screenshotDir());
    // Page "home" on the TV tier in Arabic gives home-tv-ar.png.
    const QString path = screenshotDir() + QLatin1Char('/') + page + QLatin1Char('-') + nameOf(m_tier)
        + QLatin1Char('-') + m_language + ".png";
    return shot.save(path) ? path : QString();
}

} // namespace tavrin::test
