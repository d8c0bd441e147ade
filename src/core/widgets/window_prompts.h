#pragma once

#include "core/widgets/viewer_prompts.h"

class DialogService;
class NoticeService;

// The prompts page logic raises, shown by the root window's hosts: confirmations
// through the dialog service, notices through the notice service.
class WindowPrompts final : public ViewerPrompts {
public:
    WindowPrompts(DialogService& dialogs, NoticeService& notices)
        : m_dialogs(dialogs)
        , m_notices(notices)
    { }

    void showNotice(const QString& text, NoticeTone tone = NoticeTone::Plain) override;
    QCoro::Task<std::optional<bool>> confirm(ConfirmRequest request) override;

private:
    DialogService& m_dialogs;
    NoticeService& m_notices;
};
