// The yardstick of the cold-start benchmark: the smallest Qt Quick program, a window
// of the main window's size showing one rectangle, on the same graphics set-up as the app.

#include "first_frame_probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSGRendererInterface>

int main(int argc, char* argv[])
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    FirstFrameProbe::installIfAsked();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 1280; height: 800; visible: true\n"
                    "    Rectangle { anchors.fill: parent; anchors.margins: 40; color: \"steelblue\" } }\n");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
