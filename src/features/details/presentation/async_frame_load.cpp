#include "features/details/presentation/async_frame_load.h"

#include "core/api/api_error.h"
#include "core/l10n/app_localizations.h"

QString AsyncFrameLoad::errorText() const
{
    if (!m_failure) {
        return {};
    }
    const AppLocalizations texts = AppLocalizations::of(this);
    return texts.error(texts.resolveNetworkMessage(*m_failure));
}

AwaitGuard::Ticket AsyncFrameLoad::begin()
{
    ++m_reloadKey;
    m_viewCase = ViewCase::Loading;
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

void AsyncFrameLoad::fail(const AwaitGuard::Ticket& ticket, const std::exception& failure)
{
    const auto* apiError = dynamic_cast<const ApiError*>(&failure);
    if (!apiError) {
        fail(ticket, QString::fromUtf8(failure.what()));
        return;
    }
    switch (apiError->kind()) {
    case ApiError::Kind::ConnectionError:
    case ApiError::Kind::ConnectionTimeout:
    case ApiError::Kind::SendTimeout:
    case ApiError::Kind::ReceiveTimeout:
        fail(ticket, QStringLiteral("Network error"));
        return;
    default:
        fail(ticket, apiError->message());
    }
}
