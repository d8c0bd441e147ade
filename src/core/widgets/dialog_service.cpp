#include "core/widgets/dialog_service.h"

#include <coroutine>
#include <functional>

DialogService::DialogService(QObject* parent)
    : QObject(parent)
{ }

DialogService::~DialogService()
{
    // Whoever still waits hears "dismissed".
    while (!m_queue.empty()) {
        const std::shared_ptr<Pending> pending = m_queue.front();
        m_queue.pop_front();
        if (pending->onAnswer) {
            pending->onAnswer(std::nullopt);
        }
    }
}

namespace {

// Resumes the waiting coroutine when the host reports how the dialog closed.
struct AnswerAwaiter {
    std::shared_ptr<std::optional<bool>> answer;
    std::function<void(std::optional<bool>)>* onAnswer;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        *onAnswer = [answer = answer, handle](std::optional<bool> given) {
            *answer = given;
            handle.resume();
        };
    }
    std::optional<bool> await_resume() const { return *answer; }
};

} // namespace

QCoro::Task<std::optional<bool>> DialogService::showTvConfirmDialog(ConfirmRequest request)
{
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    auto answer = std::make_shared<std::optional<bool>>();
    m_queue.push_back(pending);
    if (m_queue.size() == 1) {
        emit currentChanged();
    }
    AnswerAwaiter awaiter{answer, &pending->onAnswer};
    co_return co_await awaiter;
}

void DialogService::confirm(const QString& title, const QString& message, const QString& confirmLabel,
    const QString& cancelLabel, bool destructive, const QJSValue& callback)
{
    auto pending = std::make_shared<Pending>();
    pending->request = {title, message, confirmLabel, cancelLabel, destructive};
    pending->onAnswer = [callback](std::optional<bool> answer) mutable {
        if (callback.isCallable()) {
            callback.call({answer ? QJSValue(*answer) : QJSValue(QJSValue::NullValue)});
        }
    };
    m_queue.push_back(pending);
    if (m_queue.size() == 1) {
        emit currentChanged();
    }
}

void DialogService::finish(std::optional<bool> answer)
{
    if (m_queue.empty()) {
        return;
    }
    const std::shared_ptr<Pending> pending = m_queue.front();
    m_queue.pop_front();
    emit currentChanged();
    emit answered(answer);
    if (pending->onAnswer) {
        pending->onAnswer(answer);
    }
}
