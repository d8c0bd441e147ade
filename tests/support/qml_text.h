#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>
#include <memory>

namespace tavrin::test {

// An engine set up as the app's (the graph's singletons, when a graph is offered).
class AppQmlEngine : public QQmlEngine {
public:
    AppQmlEngine();
};

// The object that QML text makes in `engine` with these initial properties, owned by
// the caller; null when the text does not load, with the component's errors logged.
std::unique_ptr<QObject> createFromQml(
    QQmlEngine& engine, const QByteArray& qml, const QVariantMap& initialProperties = {});

} // namespace tavrin::test
