/*
 * Picks the spinner's line: a non-empty message wins, and otherwise the seconds are shown, with or
 * without their label.
 */
#include "core/widgets/loading_status_text.h"

QString LoadingStatusText::line(const QString& message, bool compact, int seconds)
{
    if (!message.isEmpty()) {
        return message;
    }
    const QString counter = QString::number(seconds) + QLatin1Char('s');
    return compact ? counter : QStringLiteral("Loading content… ") + counter;
}
