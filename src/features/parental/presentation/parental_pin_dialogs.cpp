#include "features/parental/presentation/parental_pin_dialogs.h"

#include <QCoroFuture>
#include <QPromise>

struct ParentalPinDialogs::Pending {
    Shown kind;
    QPromise<QVariant> promise;
};

ParentalPinDialogs::ParentalPinDialogs(QObject* parent)
    : QObject(parent)
{ }

ParentalPinDialogs::~ParentalPinDialogs()
{
    // Nobody is left to answer: every waiting flow ends as if the viewer cancelled.
    for (const auto& pending : m_queue) {
        pending->promise.addResult(QVariant());
        pending->promise.finish();
    }
}

ParentalPinDialogs::Shown ParentalPinDialogs::shown() const
{
    return m_queue.empty() ? Shown::None : m_queue.front()->kind;
}

QCoro::Task<bool> ParentalPinDialogs::showPinDialog()
{
    const QVariant answer = co_await ask(Shown::Unlock);
    co_return answer.toBool();
}

QCoro::Task<std::optional<QString>> ParentalPinDialogs::showSetPinDialog()
{
    const QVariant answer = co_await ask(Shown::SetPin);
    if (answer.isNull()) {
        co_return std::nullopt;
    }
    co_return answer.toString();
}

QCoro::Task<QVariant> ParentalPinDialogs::ask(Shown kind)
{
    auto pending = std::make_shared<Pending>();
    pending->kind = kind;
    pending->promise.start();
    QFuture<QVariant> answer = pending->promise.future();
    m_queue.push_back(pending);
    if (m_queue.size() == 1) {
        emit shownChanged();
    }
    co_return co_await answer;
}

void ParentalPinDialogs::finishUnlock(bool unlocked)
{
    finish(Shown::Unlock, unlocked);
}

void ParentalPinDialogs::finishSetPin(const QString& pin)
{
    finish(Shown::SetPin, pin.isEmpty() ? QVariant() : QVariant(pin));
}

void ParentalPinDialogs::finish(Shown kind, const QVariant& answer)
{
    if (shown() != kind) {
        return;
    }
    const auto pending = m_queue.front();
    m_queue.pop_front();
    emit shownChanged();
    pending->promise.addResult(answer);
    pending->promise.finish();
}
