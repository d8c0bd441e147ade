#include "api_base_option.h"
#include "app/app_main.h"
#include "first_frame_probe.h"
#include "linux_platform_services.h"
#include "ui_probe.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The video item renders through libmpv's OpenGL API, which needs the OpenGL scene graph.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tavrin"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tavrin"));

    // libmpv refuses to start under a numeric locale other than "C"; Qt has just set it from the environment.
    std::setlocale(LC_NUMERIC, "C");

    FirstFrameProbe::installIfAsked();
    UiProbe::installIfAsked();

    AppRoot::Options options;
    const auto apiBase = chooseApiBase(app.arguments(), qEnvironmentVariable("TAVRIN_API_BASE_URL"));
    if (const auto* refusal = std::get_if<ApiBaseRefusal>(&apiBase)) {
        std::fprintf(stderr, "tavrin_iptv: %s\n", qPrintable(refusal->reason));
        return 2;
    }
    options.apiBaseUrl = std::get<ApiBaseChoice>(apiBase).address;
    options.platform = linuxPlatformServices();
    return tavrin::runApplication(app, std::move(options));
}
