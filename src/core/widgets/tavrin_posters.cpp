/*
 * Builds the short text lines under catalogue cards from values QML hands over, where a missing
 * number yields a shorter or empty text instead of a 0.
 */
#include "core/widgets/tavrin_posters.h"

#include "core/l10n/app_localizations.h"
#include "core/l10n/messages.h"
#include "core/utils/content_metadata.h"
#include "core/widgets/qml_whole_number.h"

#include <QQmlEngine>

// 2019 gives "2019"; undefined, null, 0 and negative years give an empty string.
QString TavrinPosters::yearLine(const QVariant& year)
{
    const std::optional<qint64> value = qmlWholeNumber(year);
    return value && *value > 0 ? QString::number(*value) : QString();
}

QString TavrinPosters::episodeListSubtitle(
    const AppLocalizations& texts, qint64 episodeNumber, std::optional<qint64> durationSeconds)
{
    const QString label = texts.episodeNumberLabel(episodeNumber);
    const QString runtime = formatRuntimeCompact(durationSeconds);
    return runtime.isEmpty() ? label : label + QStringLiteral(" · ") + runtime;
}

QString TavrinPosters::episodeListSubtitle(qint64 episodeNumber, const QVariant& durationSeconds) const
{
    // An object that was not created through a QML engine has no engine here, and the subtitle is
    // then empty.
    QQmlEngine* engine = qmlEngine(this);
    Messages* messages = engine ? Messages::forEngine(*engine) : nullptr;
    return messages ? episodeListSubtitle(messages->localizations(), episodeNumber, qmlWholeNumber(durationSeconds))
                    : QString();
}
