#include "support/qml_text.h"

#include "app/qml_engine_setup.h"

#include <QDebug>
#include <QQmlComponent>
#include <QUrl>

namespace tavrin::test {

AppQmlEngine::AppQmlEngine()
{
    setupQmlEngine(*this);
}

std::unique_ptr<QObject> createFromQml(QQmlEngine& engine, const QByteArray& qml, const QVariantMap& initialProperties)
{
    QQmlComponent component(&engine);
    // A named address, so that the errors say where they are.
    component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> created(component.createWithInitialProperties(initialProperties));
    if (!created) {
        qWarning().noquote() << component.errorString();
    }
    return created;
}

} // namespace tavrin::test
