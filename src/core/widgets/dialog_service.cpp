/*
 * Feeds one queue from two sides: controllers await their answer, QML callers pass a callback.
 * `finish` answers the request in front, whichever way it came.
 */
#include "core/widgets/dialog_service.h"

DialogService::DialogService(QObject* parent)
    : QObject(parent)
{ }

// Whoever still waits hears "dismissed" as the queue goes.
DialogService::~DialogService() = default;

QCoro::Task<std::optional<bool>> DialogService::showTvConfirmDialog(ConfirmRequest request)
{
    return m_queue.ask(std::move(request));
}

void DialogService::confirm(const QString& title, const QString& message, const QString& confirmLabel,
    const QString& cancelLabel, bool destructive, const QJSValue& callback)
{
    // The braces fill the request by position, so their order matters.
    m_queue.post(
        {title, message, confirmLabel, cancelLabel, destructive}, [callback](std::optional<bool> answer) mutable {
            // Without a function to call, the answer is dropped.
            if (callback.isCallable()) {
                callback.call({answer ? QJSValue(*answer) : QJSValue(QJSValue::NullValue)});
            }
        });
}

void DialogService::finish(std::optional<bool> answer)
{
    m_queue.answer(answer);
}
