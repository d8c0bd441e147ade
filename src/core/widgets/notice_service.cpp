/*
 * Queues notices in order of arrival, the first being the one shown, and signals only when that
 * first one changes.
 */
#include "core/widgets/notice_service.h"

void NoticeService::show(const QString& text, NoticeTone tone)
{
    if (text.trimmed().isEmpty()) {
        return;
    }
    m_queue.append({text, tone});
    if (m_queue.size() == 1) {
        emit currentChanged();
    }
}

void NoticeService::next()
{
    if (!m_queue.isEmpty()) {
        m_queue.removeFirst();
        emit currentChanged();
    }
}
