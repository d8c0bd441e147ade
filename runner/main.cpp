#include "app/qml_engine_setup.h"
#include "linux_platform_services.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <clocale>

int main(int argc, char* argv[])
{
    // The video item renders through libmpv's OpenGL API, which needs the OpenGL scene graph.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tavrin"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tavrin"));

    // libmpv refuses to start under a numeric locale other than "C"; Qt has just set it from the environment.
    std::setlocale(LC_NUMERIC, "C");

    // The host's services must be in place before any app code asks for them.
    registerLinuxPlatformServices();

    QQmlApplicationEngine engine;
    tavrin::setupQmlEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(tavrin::rootQmlUrl());

    return QGuiApplication::exec();
}
