/*
 * Keeps the picked language, the layout flag and the system text factor, from which the text
 * direction and scale are worked out on reading. Each setter emits the one shared signal only on a
 * real change.
 */
#include "app/app_shell_metrics.h"

#include <QtGlobal>

AppShellMetrics::AppShellMetrics(QObject* parent)
    : QObject(parent)
{ }

double AppShellMetrics::effectiveTextScale(double systemFactor, bool tvLayout)
{
    if (!tvLayout) {
        return systemFactor;
    }
    // The clamp comes before the shrink: a factor of 1.5 gives 1.15 * 0.875 = 1.00625.
    return qBound(0.85, systemFactor, 1.15) * 0.875;
}

QString AppShellMetrics::languageCodeFor(const QString& pickedCode)
{
    return pickedCode.isEmpty() ? QStringLiteral("en") : pickedCode;
}

void AppShellMetrics::setPickedLanguage(const QString& pickedCode)
{
    const QString code = languageCodeFor(pickedCode);
    if (code != m_languageCode) {
        m_languageCode = code;
        emit changed();
    }
}

void AppShellMetrics::setTvLayout(bool tvLayout)
{
    if (tvLayout != m_tvLayout) {
        m_tvLayout = tvLayout;
        emit changed();
    }
}

void AppShellMetrics::setSystemTextScale(double factor)
{
    if (!qFuzzyCompare(factor, m_systemFactor)) {
        m_systemFactor = factor;
        emit changed();
    }
}
