#pragma once

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

// Hands an object owned by C++ (the service graph, or a test) to QML as a
// singleton. A class opts in with QML_SINGLETON and a `create` that forwards here;
// the owner calls `set` before the first QML that uses it loads.
template <typename T> class QmlSingletonInstance {
public:
    static void set(T* instance) { s_instance = instance; }
    static T* get() { return s_instance.data(); }

    static T* create(QQmlEngine*, QJSEngine*)
    {
        Q_ASSERT_X(s_instance, "QmlSingletonInstance", "the singleton was used before its owner set it");
        if (s_instance) {
            QJSEngine::setObjectOwnership(s_instance.data(), QJSEngine::CppOwnership);
        }
        return s_instance.data();
    }

    // The owner's instance when one is set; otherwise the engine's own, made by
    // `makeOwn(engine)` with the engine as its parent, so that it outlives every
    // object the engine made over it (an engine without a service graph: a view
    // under test).
    template <typename MakeOwn> static T* createOrOwn(QQmlEngine* qml, QJSEngine* js, MakeOwn makeOwn)
    {
        if (s_instance) {
            return create(qml, js);
        }
        T* own = makeOwn(qml);
        QJSEngine::setObjectOwnership(own, QJSEngine::CppOwnership);
        return own;
    }

    // The instance an engine gives its views under `qmlName`, made on first use;
    // nullptr before the module is registered.
    static T* inEngine(QQmlEngine& engine, const char* qmlName)
    {
        const int typeId = qmlTypeId("Tavrin", 1, 0, qmlName);
        return typeId < 0 ? nullptr : engine.singletonInstance<T*>(typeId);
    }

private:
    static inline QPointer<T> s_instance;
};
