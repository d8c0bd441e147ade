#pragma once

#include "core/state/await_guard.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/state_publisher.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class SecureStorageService;

// The device's choice between the two forms of the home page: browse (poster
// rails, false) and workspace (compact lists, true). Restored from the store right
// after construction; a change shows at once and is stored after. A change made
// before the stored choice arrives wins over it.
class HomeExperienceCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool workspace READ workspace NOTIFY workspaceChanged)

public:
    explicit HomeExperienceCubit(SecureStorageService& storage, QObject* parent = nullptr);

    static HomeExperienceCubit* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<HomeExperienceCubit>::create(qml, js);
    }

    // The workspace form (compact lists) is shown, rather than the browse form.
    bool workspace() const { return m_publisher.current(); }

    QCoro::Task<> setWorkspace(bool workspace);
    QCoro::Task<> toggleBrowseWorkspace();
    // The view's entry: switches and stores, reporting a failed write only in the log.
    Q_INVOKABLE void toggle();

    void close()
    {
        m_guard.close();
        m_publisher.close();
    }
    bool isClosed() const { return m_publisher.isClosed(); }

signals:
    void workspaceChanged();

private:
    QCoro::Task<> hydrate(AwaitGuard::Ticket ticket);

    SecureStorageService& m_storage;
    StatePublisher<bool> m_publisher;
    // The stored choice is dropped once the holder is gone or closed, or the viewer chose.
    AwaitGuard m_guard;
};
