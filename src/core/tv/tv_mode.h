#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QJSEngine;
class QQmlEngine;
class SecureStorageService;

// The decision whether the ten-foot TV layout is in force: the user's forced-TV and
// prefer-phone choices (kept in the secure store) and whether the device was detected
// as a TV. The service graph owns the app's one, settled before the first frame and
// changed only from the settings page; every change ends with `changed`, on which the
// whole interface rebuilds. QML reads it as `TvMode`.
class TvMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isTv READ isTv NOTIFY changed)
    Q_PROPERTY(bool autoTv READ autoTv NOTIFY changed)
    Q_PROPERTY(bool forceTv READ forceTv NOTIFY changed)
    Q_PROPERTY(bool preferMobile READ preferMobile NOTIFY changed)
    Q_PROPERTY(bool initialized READ initialized NOTIFY changed)
    Q_PROPERTY(bool isTvLayoutLocked READ isTvLayoutLocked CONSTANT)

public:
    using TvDetector = std::function<QCoro::Task<bool>()>;

    // Not default-constructible, so QML takes the graph's instance from `create`.
    // This one asks the device whether it is a TV; tests choose the detector's answer.
    explicit TvMode(QObject* parent);
    explicit TvMode(TvDetector detectAuto, QObject* parent = nullptr);

    // QML reaches the service graph's instance. An engine without a graph (a view under
    // test) gets one of its own, in the desktop layout until told otherwise.
    static TvMode* create(QQmlEngine* qml, QJSEngine* js);
    // The instance an engine gives its views; nullptr before the module is registered.
    static TvMode* forEngine(QQmlEngine& engine);
    // The instance of the engine that made `place`; nullptr when QML did not make it.
    static TvMode* of(const QObject* place);

    bool isTv() const { return !m_preferMobile && (m_forceTv || m_autoTv); }
    bool autoTv() const { return m_autoTv; }
    bool forceTv() const { return m_forceTv; }
    bool preferMobile() const { return m_preferMobile; }
    bool initialized() const { return m_initialized; }
    // A locked TV layout drops a stored phone-layout preference; no desktop locks it.
    static constexpr bool isTvLayoutLocked() { return false; }

    // Detects the device and reads both choices, once; later calls do nothing. When the
    // store cannot be read the choices stay off (the phone or desktop layout) and the
    // application starts anyway.
    QCoro::Task<> ensureInitialized(SecureStorageService* store);
    // Turns the TV layout on or off and stores the choices, then announces the change.
    // Each flag changes in memory before it is stored; a store failure reaches the
    // caller with the flags changed so far and no announcement.
    QCoro::Task<> setTvLayoutEnabled(bool enabled, SecureStorageService* store);

signals:
    void changed();

private:
    TvDetector m_detectAuto;
    bool m_autoTv = false;
    bool m_forceTv = false;
    bool m_preferMobile = false;
    bool m_initialized = false;
};
