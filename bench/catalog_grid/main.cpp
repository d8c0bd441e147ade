// The movies grid over a catalogue of 100,000 movies (200 pages of 500 from the fake
// cloud), scrolled from top to bottom at a steady speed: frame times, delegates alive
// and resident memory; the same for a plain GridView of coloured rectangles with as
// many cells of the same size. Then, in the TV layout, ArrowDown held through the grid
// (remote key repeat, 30 keys a second): the time from each key to the frame that
// shows the focus moved. Run under a display (Xvfb will do).
//
// Usage: bench_catalog_grid [pixels scrolled per frame]   (default 1200)

#include "core/content/catalog_refresh_notifier.h"
#include "core/content/content_fixture.h"
#include "core/state/service_offer.h"
#include "support/gallery_window.h"
#include "support/poster_list_model.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavrin::test;

namespace {

constexpr int kTotal = 100'000;
// The fake cloud cuts its pages by this size alone and does not look at any limit in the request.
constexpr int kPageSize = 500;

// Sorts its own copy, so the caller's samples keep their order. The rank is share times count,
// rounded down: 0.99 of 200 samples reads index 198, and 0.5 of 4 reads index 2, the upper of the
// two middle ones. The clamp keeps a share of 1 on the last sample.
double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// Reads Linux's /proc, where the figure is in kB: "VmRSS: 204800 kB" becomes 200. Returns 0 if the
// file or the line is not there.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    return 0;
}

// Searches depth first through the visual children, not the QObject ones, and tests an item before
// its descendants, so the first match in that order wins. `item` must not be null.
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

// `frames` holds the milliseconds between swaps, `delegates` the highest number of children seen
// under the view's contentItem, whatever kind of item they are.
struct ScrollFigures {
    std::vector<double> frames;
    int delegates = 0;
    double rssBefore = 0;
    double rssAfter = 0;
};

// Scrolls `view` (a GridView) by `step` pixels a frame until it shows the last of its
// `total` rows, or until it has stood at its end for a long while (a page that never came).
ScrollFigures scrollThrough(QQuickWindow& window, QQuickItem* view, double step, int total)
{
    ScrollFigures figures;
    figures.rssBefore = residentMb();
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    int still = 0;
    // The handler drives the whole scroll: it records the frame, moves the view and asks for the
    // next frame. Using `loop` as context runs it on this thread even if the signal comes from a
    // render thread, and ends the connection before the captured locals go away.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        figures.frames.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        figures.delegates = std::max(figures.delegates,
            static_cast<int>(view->property("contentItem").value<QQuickItem*>()->childItems().size()));
        // The end is worked out anew each frame because contentHeight grows as pages arrive. With
        // origin 0, content 30000 and height 800 it is 29200, so a step of 1200 from 28800 stops
        // at 29200.
        const double top = view->property("originY").toDouble();
        const double end = top + view->property("contentHeight").toDouble() - view->height();
        const double next = std::min(end, view->property("contentY").toDouble() + step);
        // On a loaded machine the next page may take many frames to come: the end is
        // the last row, not a grid that stopped growing for a moment.
        still = next >= end ? still + 1 : 0;
        view->setProperty("contentY", next);
        // More than 120 frames at the end count as done only once all rows are loaded; past 3000
        // the scroll gives up regardless.
        if ((still > 120 && view->property("count").toInt() >= total) || still > 3000) {
            loop.quit();
        }
        // Needed even when the position did not change: while the view waits at its end nothing
        // else may cause a frame, and without frames the loop would not quit.
        window.update();
    });
    window.update();
    loop.exec();
    figures.rssAfter = residentMb();
    // The first sample runs from the start of the clock to the first swap, not from one frame to
    // the next, so it is dropped.
    figures.frames.erase(figures.frames.begin());
    return figures;
}

void printScroll(const char* label, const ScrollFigures& figures, int count)
{
    std::printf("  %-34s frames %6zu  p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms  delegates %4d  rows %6d"
                "  RSS %6.1f -> %6.1f MB\n",
        label, figures.frames.size(), percentile(figures.frames, 0.5), percentile(figures.frames, 0.99),
        figures.frames.empty() ? 0.0 : *std::max_element(figures.frames.begin(), figures.frames.end()),
        figures.delegates, count, figures.rssBefore, figures.rssAfter);
}

const QByteArray kMovies = "    CategorizedCatalogScreen { anchors.fill: parent; focus: true; title: \"Movies\";"
                           " kind: CatalogContentKind.Movies }\n";

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the first window is created, because the scene graph's API cannot be
    // changed afterwards.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so the view still moves each
    // frame.
    const double step = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1200;

    ContentFixture content;
    CatalogRefreshNotifier notifier;
    // The offers get the addresses of locals. The windows live in inner blocks and are gone before
    // these objects are.
    ServiceOffer<ContentRepository>::set(&content.repository);
    ServiceOffer<CatalogRefreshNotifier>::set(&notifier);
    content.cloud.on("GET", QStringLiteral("/categories"), dataAnswer(QJsonArray()));
    // Pages count from 1: page 3 holds m1000 to m1499, page 200 ends at m99999, and page 201 is
    // empty.
    content.cloud.on("GET", QStringLiteral("/movies"), [](const RecordedRequest& request) {
        const int page = request.query.queryItemValue(QStringLiteral("page")).toInt();
        QJsonArray rows;
        for (int i = (page - 1) * kPageSize; i < std::min(kTotal, page * kPageSize); ++i) {
            rows.append(record(QStringLiteral("m%1").arg(i), QStringLiteral("Movie %1").arg(i)));
        }
        return dataAnswer(rows);
    });

    std::printf("catalog_grid: %d movies in pages of %d, %g px a frame, window 1280 x 800\n", kTotal, kPageSize, step);
    {
        GalleryWindow page;
        if (!page.load(GalleryTier::Wide, QStringLiteral("en"), kMovies)) {
            std::fprintf(stderr, "catalog_grid: the page did not load\n");
            return 1;
        }
        QQuickWindow* window = page.fixture().window();
        QQuickItem* view = nullptr;
        // The grid may not exist right after loading, so it is looked up again on each pass, and
        // its count is read only once it has been found.
        while (!(view = findNamed(window->contentItem(), QStringLiteral("gridView")))
            || view->property("count").toInt() == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        const ScrollFigures ours = scrollThrough(*window, view, step, kTotal);
        printScroll("catalogue grid (ours)", ours, view->property("count").toInt());
        const double cellWidth = view->property("cellWidth").toDouble();
        const double cellHeight = view->property("cellHeight").toDouble();

        // Declared before the window that uses it, so it is destroyed after it. The catalogue page
        // is still alive while the plain grid runs, so the plain grid's memory figures include it;
        // compare the growth, not the totals.
        PosterListModel plainModel(kTotal);
        GalleryWindow plain;
        // Set before load(), because the QML below refers to plainModel by name.
        plain.fixture().engine().rootContext()->setContextProperty(QStringLiteral("plainModel"), &plainModel);
        // Cells take the size measured on the real grid, and each rectangle is 8 pixels smaller to
        // leave a gap: a cell 200 wide gets a rectangle of 192.
        const QByteArray body = "    GridView { objectName: \"plainGrid\"; anchors.fill: parent; model: plainModel;"
                                " cellWidth: "
            + QByteArray::number(cellWidth) + "; cellHeight: " + QByteArray::number(cellHeight)
            + "; delegate: Rectangle { required property int index; width: " + QByteArray::number(cellWidth - 8)
            + "; height: " + QByteArray::number(cellHeight - 8)
            + "; color: Qt.hsla((index % 36) / 36, 0.5, 0.4, 1) } }\n";
        if (!plain.load(GalleryTier::Wide, QStringLiteral("en"), body)) {
            std::fprintf(stderr, "catalog_grid: the plain grid did not load\n");
            return 1;
        }
        QQuickItem* plainView = findNamed(plain.fixture().window()->contentItem(), QStringLiteral("plainGrid"));
        const ScrollFigures theirs = scrollThrough(*plain.fixture().window(), plainView, step, kTotal);
        printScroll("plain GridView of rectangles", theirs, kTotal);
        // The floor of 0.01 prevents a division by zero. For example, 18 ms against 12 ms gives
        // 1.50, which just meets the goal.
        std::printf("  scroll p99 ours/plain %.2f (goal at most 1.5), frames over 33 ms: %lld\n",
            percentile(ours.frames, 0.99) / std::max(0.01, percentile(theirs.frames, 0.99)),
            static_cast<long long>(
                std::count_if(ours.frames.begin(), ours.frames.end(), [](double f) { return f > 33; })));
    }

    {
        GalleryWindow tv;
        if (!tv.load(GalleryTier::Tv, QStringLiteral("en"), kMovies)) {
            std::fprintf(stderr, "catalog_grid: the TV page did not load\n");
            return 1;
        }
        QQuickWindow* window = tv.fixture().window();
        QQuickItem* view = nullptr;
        while (!(view = findNamed(window->contentItem(), QStringLiteral("gridView")))
            || view->property("count").toInt() == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // Puts the focus on a card so that the first key has somewhere to move from. The method is
        // found by name at run time, so renaming it in the QML would not fail the build.
        QMetaObject::invokeMethod(view->parentItem(), "focusFirstCard");
        std::vector<double> latencies;
        QElapsedTimer clock;
        QQuickItem* focusAtKey = nullptr;
        bool waiting = false;
        QEventLoop loop;
        // A sample ends at the first swapped frame at which the focus item differs from the one
        // noted at the key press. Clearing `waiting` allows at most one sample per key.
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (waiting && window->activeFocusItem() != focusAtKey) {
                latencies.push_back(clock.nsecsElapsed() / 1e6);
                waiting = false;
            }
        });
        QTimer repeat;
        repeat.setInterval(33);
        int sent = 0;
        QObject::connect(&repeat, &QTimer::timeout, &loop, [&] {
            // The tick after the 600th key only quits, which leaves `sent` at 601; that is why the
            // report prints sent - 1.
            if (sent++ >= 600) {
                loop.quit();
                return;
            }
            // The focus is noted and the clock started before sending, because sendEvent()
            // delivers at once and the focus may already have moved when it returns.
            focusAtKey = window->activeFocusItem();
            waiting = true;
            clock.restart();
            // `sent` is already incremented here, so the first press has 1 and is a fresh one, and
            // those after it are marked as auto-repeat.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), sent > 1);
            QCoreApplication::sendEvent(window, &press);
        });
        repeat.start();
        loop.exec();
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        std::printf("  TV ArrowDown held, 30 keys/s: %zu moves of %d keys, key to painted focus p50 %6.2f ms  p99 "
                    "%6.2f ms (goal within 16 ms), rows %d\n",
            latencies.size(), sent - 1, percentile(latencies, 0.5), percentile(latencies, 0.99),
            view->property("count").toInt());
    }
    // Withdrawn while the repository and the notifier still exist, so the offers do not keep
    // pointing at destroyed objects.
    ServiceOffer<ContentRepository>::set(nullptr);
    ServiceOffer<CatalogRefreshNotifier>::set(nullptr);
    return 0;
}
