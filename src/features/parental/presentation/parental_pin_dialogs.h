#pragma once

#include "core/state/prompt_queue.h"
#include "core/state/qml_singleton_instance.h"
#include "features/parental/parental_pin_prompt.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The parental PIN dialogs of the root window, readable from QML as
// `ParentalPinDialogs`: flows await `showPinDialog`/`showSetPinDialog`; the window's
// dialog host shows the dialog named by `shown` and reports how it closed. Requests
// made while one is open wait their turn; requests still open when the service goes
// end as cancelled.
class ParentalPinDialogs : public QObject, public ParentalPinPrompt {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Shown shown READ shown NOTIFY shownChanged)

public:
    enum class Shown { None, Unlock, SetPin };
    Q_ENUM(Shown)

    // Not default-constructible, so QML takes the graph's instance from `create`.
    explicit ParentalPinDialogs(QObject* parent);
    ~ParentalPinDialogs() override;

    // QML reaches the graph's instance as the `ParentalPinDialogs` singleton.
    static ParentalPinDialogs* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<ParentalPinDialogs>::create(qml, js);
    }

    QCoro::Task<bool> showPinDialog() override;
    QCoro::Task<std::optional<QString>> showSetPinDialog() override;

    Shown shown() const;

    // The host's reports: the unlock dialog closed (true: the right PIN); the set-PIN
    // dialog closed with a PIN (empty: cancelled). A report for a dialog that is not
    // shown is ignored.
    Q_INVOKABLE void finishUnlock(bool unlocked);
    Q_INVOKABLE void finishSetPin(const QString& pin);

signals:
    void shownChanged();

private:
    void finish(Shown kind, const QVariant& answer);

    // Null answers a cancelled dialog; askers still waiting when the service goes hear it.
    PromptQueue<Shown, QVariant> m_queue{[this] { emit shownChanged(); }};
};
