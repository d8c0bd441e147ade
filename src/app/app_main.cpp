#include "app/app_main.h"

#include "app/qml_engine_setup.h"
#include "core/tv/tv_mode.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace tavrin {

namespace {

// Runs a start-up task to its end on a local event loop, before any window exists.
void runToEnd(QCoro::Task<> task)
{
    QEventLoop loop;
    bool done = false;
    auto driver = [](QCoro::Task<> work, bool* finished, QEventLoop* waiting) -> QCoro::Task<> {
        try {
            co_await std::move(work);
        } catch (...) {
            // The TV-layout flags fall back to the desktop layout; the app starts anyway.
        }
        *finished = true;
        waiting->quit();
    }(std::move(task), &done, &loop);
    if (!done) {
        loop.exec();
    }
}

} // namespace

int runApplication(QGuiApplication& app, AppRoot::Options options)
{
    AppRoot root(std::move(options));
    // The layout must be known before the first frame.
    runToEnd(root.tvMode().ensureInitialized(&root.secureStorage()));
    root.offerToQml();

    QQmlApplicationEngine engine;
    setupQmlEngine(engine);
    engine.load(rootQmlUrl());
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    root.listenForUpdates();
    const int result = QGuiApplication::exec();
    root.dispose();
    Q_UNUSED(app);
    return result;
}

} // namespace tavrin
