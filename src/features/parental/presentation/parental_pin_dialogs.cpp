/*
 * Joins the awaiting flows to the dialog host through one queue: a flow asks for its kind of
 * dialog and suspends, and the host's report resumes it with an answer.
 */
#include "features/parental/presentation/parental_pin_dialogs.h"

ParentalPinDialogs::ParentalPinDialogs(QObject* parent)
    : QObject(parent)
{ }

// Nobody is left to answer: every waiting flow ends as if the viewer cancelled.
ParentalPinDialogs::~ParentalPinDialogs() = default;

ParentalPinDialogs::Shown ParentalPinDialogs::shown() const
{
    return m_queue.empty() ? Shown::None : *m_queue.shown();
}

QCoro::Task<bool> ParentalPinDialogs::showPinDialog()
{
    const QVariant answer = co_await m_queue.ask(Shown::Unlock);
    // A null answer converts to false, so cancelling reads as not unlocked.
    co_return answer.toBool();
}

QCoro::Task<std::optional<QString>> ParentalPinDialogs::showSetPinDialog()
{
    const QVariant answer = co_await m_queue.ask(Shown::SetPin);
    // Tested before the conversion, which would turn a null answer into an empty PIN.
    if (answer.isNull()) {
        co_return std::nullopt;
    }
    co_return answer.toString();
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
    // With an empty queue this compares against None, which neither report passes, so nothing is
    // answered.
    if (shown() == kind) {
        m_queue.answer(answer);
    }
}
