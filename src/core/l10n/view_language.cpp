/*
 * Ties a page's C++ texts to the Messages of the engine that made it.
 */
#include "core/l10n/view_language.h"

#include "core/l10n/messages.h"

#include <QQmlEngine>

void followViewLanguage(QObject* page, std::function<void()> retranslate)
{
    QQmlEngine* engine = qmlEngine(page);
    Messages* messages = engine ? Messages::forEngine(*engine) : nullptr;
    if (messages) {
        // With the page as context, the connection ends when the page is destroyed. The callback
        // does not run now, so the first texts are up to the caller.
        QObject::connect(messages, &Messages::languageChanged, page, std::move(retranslate));
    }
}
