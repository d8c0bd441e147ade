#pragma once

#include "core/state/prompt_queue.h"
#include "core/state/qml_singleton_instance.h"
#include "core/widgets/viewer_prompts.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The app's one confirmation dialog, readable from QML as `Dialogs`. Controllers await
// `showTvConfirmDialog`, which answers true (confirmed), false (refused) or none
// (dismissed with Back, Escape or a tap outside). The dialog host of the root window
// shows the request in front and reports the answer; requests made while one is open
// wait their turn. The service graph owns the instance.
class DialogService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dialogs)
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY currentChanged)
    Q_PROPERTY(QString title READ title NOTIFY currentChanged)
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY currentChanged)
    Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY currentChanged)
    Q_PROPERTY(bool destructive READ destructive NOTIFY currentChanged)

public:
    // Not default-constructible, so QML takes the graph's instance from `create`.
    explicit DialogService(QObject* parent);
    ~DialogService() override;

    static DialogService* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<DialogService>::create(qml, js);
    }

    QCoro::Task<std::optional<bool>> showTvConfirmDialog(ConfirmRequest request);

    // For QML callers: `callback` receives true, false or null.
    Q_INVOKABLE void confirm(const QString& title, const QString& message, const QString& confirmLabel,
        const QString& cancelLabel, bool destructive, const QJSValue& callback);

    // The host's report of how the dialog closed.
    Q_INVOKABLE void accept() { finish(true); }
    Q_INVOKABLE void reject() { finish(false); }
    Q_INVOKABLE void dismiss() { finish(std::nullopt); }

    bool isOpen() const { return !m_queue.empty(); }
    QString title() const { return isOpen() ? m_queue.shown()->title : QString(); }
    QString message() const { return isOpen() ? m_queue.shown()->message : QString(); }
    QString confirmLabel() const { return isOpen() ? m_queue.shown()->confirmLabel : QString(); }
    QString cancelLabel() const { return isOpen() ? m_queue.shown()->cancelLabel : QString(); }
    bool destructive() const { return isOpen() && m_queue.shown()->destructive; }

signals:
    void currentChanged();

private:
    void finish(std::optional<bool> answer);

    PromptQueue<ConfirmRequest, std::optional<bool>> m_queue{[this] { emit currentChanged(); }};
};
