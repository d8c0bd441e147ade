#pragma once

#include "core/state/qml_singleton_instance.h"
#include "core/state/state_publisher.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

class SecureStorageService;

// The device's choice between the two forms of the home page: browse (poster
// rails, false) and workspace (compact lists, true). Restored from the store right
// after construction; a change shows at once and is stored after.
class HomeExperienceCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)

public:
    explicit HomeExperienceCubit(SecureStorageService& storage, QObject* parent = nullptr);

    static HomeExperienceCubit* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<HomeExperienceCubit>::create(qml, js);
    }

    bool state() const { return m_publisher.current(); }

    QCoro::Task<> setWorkspace(bool workspace);
    QCoro::Task<> toggleBrowseWorkspace();
    // The view's entry: switches and stores, reporting a failed write only in the log.
    Q_INVOKABLE void toggle();

    void close() { m_publisher.close(); }
    bool isClosed() const { return m_publisher.isClosed(); }

signals:
    void stateChanged();

private:
    QCoro::Task<> hydrate();

    SecureStorageService& m_storage;
    StatePublisher<bool> m_publisher;
};
