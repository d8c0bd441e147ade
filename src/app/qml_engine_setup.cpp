#include "app/qml_engine_setup.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>

namespace tavrin {

namespace {

Q_LOGGING_CATEGORY(lcFonts, "tavrin.fonts")

// The bundled fonts, so Latin and Arabic texts and the icons look the same on every
// machine whatever fonts it has; done once per process.
void registerBundledFonts()
{
    static bool registered = false;
    // Programs without a GUI application (engine-only tests) have no font database.
    if (registered || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return;
    }
    registered = true;
    QDirIterator fonts(QStringLiteral(":/Tavrin/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        if (QFontDatabase::addApplicationFont(path) < 0) {
            qCWarning(lcFonts) << "cannot load the bundled font" << path;
        }
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic")});
    QGuiApplication::setFont(font);
}

} // namespace

void setupQmlEngine(QQmlEngine& engine)
{
    registerBundledFonts();
    // Qt 6.4 does not look for modules under qrc:/ by default; ours lives at qrc:/Tavrin.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

QUrl rootQmlUrl()
{
    return QUrl(QStringLiteral("qrc:/Tavrin/app/Main.qml"));
}

} // namespace tavrin
