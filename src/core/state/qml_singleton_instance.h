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

private:
    static inline QPointer<T> s_instance;
};
