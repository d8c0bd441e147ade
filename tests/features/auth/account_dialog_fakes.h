#pragma once

// Stand-ins for the dialogs the account flows ask through. The PIN prompt drives the
// real unlock dialog logic with the PINs a test types.

#include "core/widgets/forms/form_field.h"
#include "core/widgets/viewer_prompts.h"
#include "features/parental/parental_pin_prompt.h"
#include "features/parental/presentation/parental_pin_dialog_controller.h"
#include "support/await.h"

#include <QStringList>
#include <functional>

namespace tavrin::test {

// Answers every confirmation with `answer` and records what was asked; notices are
// not part of the account flows.
class ScriptedPrompts final : public ViewerPrompts {
public:
    std::optional<bool> answer = true;
    QList<ConfirmRequest> asked;
    // Runs while the dialog is shown, before it answers.
    std::function<void()> whileOpen;

    void showNotice(const QString&, NoticeTone) override { }

    QCoro::Task<std::optional<bool>> confirm(ConfirmRequest request) override
    {
        asked.append(request);
        if (whileOpen) {
            whileOpen();
        }
        co_return answer;
    }
};

// Types each of `attempts` into the unlock dialog and presses Unlock; answers true
// once a PIN is accepted, and cancels (false) when the attempts run out. Records the
// error line after every attempt.
class TypingPinPrompt final : public ParentalPinPrompt {
public:
    explicit TypingPinPrompt(ParentalLockService& lock)
        : m_lock(lock)
    { }

    QStringList attempts;
    QStringList errorsShown;
    QStringList fieldAfterAttempt;
    int shown = 0;
    std::function<void()> whileOpen;

    QCoro::Task<bool> showPinDialog() override
    {
        ++shown;
        if (whileOpen) {
            whileOpen();
        }
        ParentalPinDialogController dialog(m_lock);
        bool unlocked = false;
        QObject::connect(&dialog, &ParentalPinDialogController::unlocked, [&] { unlocked = true; });
        for (const QString& pin : std::as_const(attempts)) {
            dialog.pin()->setText(pin);
            dialog.unlock();
            waitUntil([&] { return unlocked || !dialog.checking(); });
            if (unlocked) {
                co_return true;
            }
            errorsShown.append(dialog.pin()->error());
            fieldAfterAttempt.append(dialog.pin()->text());
        }
        co_return false;
    }

    QCoro::Task<std::optional<QString>> showSetPinDialog() override { co_return std::nullopt; }

private:
    ParentalLockService& m_lock;
};

} // namespace tavrin::test
