#include "app/qml_engine_setup.h"

#include <QQmlEngine>

namespace tavrin {

void setupQmlEngine(QQmlEngine& engine)
{
    // Qt 6.4 does not look for modules under qrc:/ by default; ours lives at qrc:/Tavrin.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

QUrl rootQmlUrl() { return QUrl(QStringLiteral("qrc:/Tavrin/app/Main.qml")); }

} // namespace tavrin
