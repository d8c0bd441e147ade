/*
 * Passes page logic's prompts straight on, notices to the notice service and confirmations to the
 * dialog service.
 */
#include "core/widgets/window_prompts.h"

#include "core/widgets/dialog_service.h"
#include "core/widgets/notice_service.h"

void WindowPrompts::showNotice(const QString& text, NoticeTone tone)
{
    m_notices.show(text, tone);
}

QCoro::Task<std::optional<bool>> WindowPrompts::confirm(ConfirmRequest request)
{
    return m_dialogs.showTvConfirmDialog(std::move(request));
}
