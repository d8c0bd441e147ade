#pragma once

#include "core/services/app_update_info.h"
#include "core/state/await_guard.h"
#include "core/state/prompt_queue.h"
#include "core/state/qml_singleton_instance.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class UrlLauncher;

// The update dialog and the spinner of the manual update check, readable from QML as
// `AppUpdatePrompt`; the dialog host of the root window draws them. `show` completes
// when the dialog closes. A required update's dialog cannot be dismissed and stays open
// after "Download update"; an available one closes on "Later", on dismissal or after
// the download was handed to the browser. Dialogs asked for while one is open wait
// their turn. The service graph owns the instance.
class AppUpdatePrompt : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppUpdatePrompt)
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY currentChanged)
    Q_PROPERTY(bool required READ required NOTIFY currentChanged)
    // The cloud's own text, else empty (the view then names both versions).
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY currentChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY currentChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    // Not default-constructible, so QML takes the graph's instance from `create`. The
    // download opens through the host's launcher, http and https addresses only.
    AppUpdatePrompt(QObject* parent, UrlLauncher& launcher);
    ~AppUpdatePrompt() override;

    static AppUpdatePrompt* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<AppUpdatePrompt>::create(qml, js);
    }

    QCoro::Task<> show(AppUpdateInfo info);
    // The spinner of the manual check, which nothing but its own end closes.
    void setChecking(bool checking);

    // The manual check (settings): spinner, one request, then the dialog or a notice.
    Q_INVOKABLE void checkForUpdates();

    // The host's reports.
    Q_INVOKABLE void later();
    Q_INVOKABLE void download();
    // Tap outside, Back or Escape: ignored while the update is required.
    Q_INVOKABLE void dismiss();

    bool isOpen() const { return !m_queue.empty(); }
    bool required() const { return isOpen() && m_queue.shown()->updateRequired; }
    QString message() const { return isOpen() ? m_queue.shown()->message.value_or(QString()) : QString(); }
    QString currentVersion() const { return isOpen() ? m_queue.shown()->currentVersion : QString(); }
    QString latestVersion() const { return isOpen() ? m_queue.shown()->latestVersion : QString(); }
    bool checking() const { return m_checking; }

signals:
    void currentChanged();
    void checkingChanged();

private:
    UrlLauncher& m_launcher;
    AwaitGuard m_alive;
    // The answer only tells that the dialog closed.
    PromptQueue<AppUpdateInfo, bool> m_queue{[this] { emit currentChanged(); }, true};
    bool m_checking = false;
};
