#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

// The process-wide decision whether the ten-foot TV layout is in force. Settled once
// before the first frame and changed only from the settings page; every change ends
// with `changed`, on which the whole interface rebuilds. QML reads it as `TvMode`.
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

    // The application uses `instance()`; tests make their own with a detector of their choice.
    explicit TvMode(TvDetector detectAuto, QObject* parent = nullptr);

    static TvMode& instance();
    static TvMode* create(QQmlEngine*, QJSEngine*);

    bool isTv() const { return !m_preferMobile && (m_forceTv || m_autoTv); }
    bool autoTv() const { return m_autoTv; }
    bool forceTv() const { return m_forceTv; }
    bool preferMobile() const { return m_preferMobile; }
    bool initialized() const { return m_initialized; }
    // A locked TV layout drops a stored phone-layout preference; no desktop locks it.
    static constexpr bool isTvLayoutLocked() { return false; }

signals:
    void changed();

private:
    TvDetector m_detectAuto;
    bool m_autoTv = false;
    bool m_forceTv = false;
    bool m_preferMobile = false;
    bool m_initialized = false;
};
