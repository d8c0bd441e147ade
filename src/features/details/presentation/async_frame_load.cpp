/*
 * Moves a load between its loading, content, empty and error views, ignoring outcomes whose ticket
 * is no longer live.
 */
#include "features/details/presentation/async_frame_load.h"

#include "core/l10n/app_localizations.h"

QString AsyncFrameLoad::errorText() const
{
    if (!m_failure) {
        return {};
    }
    // The failure is kept as given and translated on each read.
    const AppLocalizations texts = AppLocalizations::of(this);
    return texts.error(texts.resolveNetworkMessage(*m_failure));
}

AwaitGuard::Ticket AsyncFrameLoad::begin()
{
    ++m_reloadKey;
    m_viewCase = ViewCase::Loading;
    // Clearing the old failure keeps `errorText` empty while the new load runs.
    m_failure.reset();
    emit changed();
    return m_guard.supersede();
}

void AsyncFrameLoad::show(const AwaitGuard::Ticket& ticket, bool empty)
{
    if (!ticket.live()) {
        return;
    }
    m_viewCase = empty ? ViewCase::Empty : ViewCase::Content;
    emit changed();
}

void AsyncFrameLoad::fail(const AwaitGuard::Ticket& ticket, const QString& failure)
{
    if (!ticket.live()) {
        return;
    }
    m_viewCase = ViewCase::Error;
    m_failure = failure;
    emit changed();
}
