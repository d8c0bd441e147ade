#include "core/widgets/notice_service.h"

#include <QCoreApplication>
#include <QJSEngine>

NoticeService& NoticeService::instance()
{
    static NoticeService* service = new NoticeService(qApp);
    return *service;
}

NoticeService* NoticeService::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void NoticeService::show(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        return;
    }
    m_queue.append(text);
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
