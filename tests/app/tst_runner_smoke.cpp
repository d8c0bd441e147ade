// Starts the real tavrin_iptv binary on an X display, waits for its main window to
// be mapped, asks it to close the way a window manager does (WM_DELETE_WINDOW) and
// expects a clean exit.

#include <QProcess>
#include <QTest>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <optional>

namespace {

std::optional<Window> findMappedWindow(Display* display, Window root, const char* title)
{
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(display, children[i], &name) && name) {
            if (qstrcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes)
                && attributes.map_state == IsViewable) {
                found = children[i];
            }
            XFree(name);
        }
        if (!found) {
            found = findMappedWindow(display, children[i], title);
        }
    }
    if (children) {
        XFree(children);
    }
    return found;
}

void sendDeleteWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

class RunnerSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void opensTheMainWindowAndExitsCleanlyWhenItCloses()
    {
        const QString binary = qEnvironmentVariable("TAVRIN_IPTV_BINARY");
        QVERIFY2(!binary.isEmpty(), "TAVRIN_IPTV_BINARY is not set");
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test needs an X display (scripts/test.sh starts Xvfb)");

        Display* display = XOpenDisplay(nullptr);
        QVERIFY2(display, "cannot open the X display");
        auto closeDisplay = qScopeGuard([display] { XCloseDisplay(display); });

        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(binary, {});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        auto killApp = qScopeGuard([&app] {
            if (app.state() != QProcess::NotRunning) {
                app.kill();
                app.waitForFinished();
            }
        });

        std::optional<Window> window;
        QTRY_VERIFY_WITH_TIMEOUT(
            (window = findMappedWindow(display, DefaultRootWindow(display), "Tavrin IPTV")), 30000);
        QCOMPARE(app.state(), QProcess::Running);

        sendDeleteWindow(display, *window);
        QVERIFY2(app.waitForFinished(15000), "the app did not exit after its window was closed");
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(RunnerSmokeTest)
#include "tst_runner_smoke.moc"
