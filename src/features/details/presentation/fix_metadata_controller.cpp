/*
 * Runs the dialog that searches TMDB and saves a chosen id as an override. A search fills
 * m_results, and both a picked result and a typed id end in select(), which starts the save.
 * m_session ties answers to the opening of the dialog they belong to: show() and close() supersede
 * it, so a late answer changes nothing visible. m_saving stands apart from that, since a save goes
 * on after the dialog closes.
 */
#include "features/details/presentation/fix_metadata_controller.h"

#include "core/api/api_error.h"
#include "core/content/content_repository.h"
#include "core/l10n/app_localizations.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/notice_service.h"
#include "features/details/details_logging.h"
#include "features/details/presentation/tmdb_search_results_model.h"

namespace {

// What a failed save says: the cloud's status text or the failure's own message for a
// failed request, a fixed sentence for anything else.
QString saveFailureText(const std::exception& failure, const AppLocalizations& texts)
{
    const auto* apiError = dynamic_cast<const ApiError*>(&failure);
    if (!apiError) {
        return texts.fixMetadataSaveFailed();
    }
    // A response with the reason phrase "Not Found" gives that text; with no response, or an empty
    // phrase, the error's own message is used.
    const QString status = apiError->response() ? apiError->response()->reasonPhrase : QString();
    return texts.resolveAnyUserMessage(status.isEmpty() ? apiError->message() : status);
}

} // namespace

FixMetadataController::FixMetadataController(QObject* parent)
    : FixMetadataController(ServiceOffer<ContentRepository>::find(), ServiceOffer<NoticeService>::find(), parent)
{ }

FixMetadataController::FixMetadataController(ContentRepository* repository, NoticeService* notices, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_notices(notices)
    , m_results(new TmdbSearchResultsModel(this))
{ }

FixMetadataController::~FixMetadataController()
{
    m_session.close();
}

bool FixMetadataController::hasResults() const
{
    return m_results->rowCount() > 0;
}

void FixMetadataController::show()
{
    // Superseding comes first, so a search from the previous opening can't fill the cleared list.
    // m_saving is left alone, because a save from that opening may still be running.
    m_session.supersede();
    m_results->clearRows();
    m_busy = false;
    m_errorText.clear();
    m_open = true;
    emit stateChanged();
    emit openChanged();
}

void FixMetadataController::close()
{
    m_session.supersede();
    if (m_open) {
        m_open = false;
        emit openChanged();
    }
}

void FixMetadataController::setBusy(bool busy)
{
    if (busy != m_busy) {
        m_busy = busy;
        emit stateChanged();
    }
}

void FixMetadataController::setErrorText(const QString& text)
{
    // The signal is sent even for an unchanged text, since runSave() relies on it to publish
    // m_busy as well.
    m_errorText = text;
    emit stateChanged();
}

void FixMetadataController::search(const QString& title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty()) {
        setErrorText(AppLocalizations::of(this).fixMetadataEnterTitle());
        return;
    }
    runDetached(lcDetails, "The TMDB search", [this, trimmed] { return runSearch(trimmed); });
}

QCoro::Task<> FixMetadataController::runSearch(QString title)
{
    const AwaitGuard::Ticket ticket = m_session.ticket();
    m_busy = true;
    m_errorText.clear();
    m_results->clearRows();
    emit stateChanged();
    const AppLocalizations texts = AppLocalizations::of(this);
    QList<QJsonObject> rows;
    // Without a repository the rows stay empty, and the search ends with the message for no
    // results.
    if (m_repository) {
        rows = co_await m_repository->searchTmdb(title, m_contentType);
    }
    if (!ticket.live()) {
        co_return;
    }
    // Reading the rows may throw on malformed data; the user then sees a connection error, and
    // busy is still cleared below.
    try {
        const QList<TmdbSearchResult> results = TmdbSearchResult::listFrom(rows, texts.unknownTitle());
        m_results->setRows(results);
        if (results.isEmpty()) {
            m_errorText = texts.fixMetadataNoResultsFound();
        }
    } catch (const std::exception& error) {
        qCDebug(lcDetails) << "The TMDB search answer was malformed:" << error.what();
        m_errorText = texts.connectionError();
    }
    m_busy = false;
    emit stateChanged();
}

void FixMetadataController::saveTypedId(const QString& text)
{
    bool ok = false;
    // " 603 " is accepted as 603. "12a" and empty text fail the conversion, while "0" and "-5"
    // convert but are refused as ids.
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id <= 0) {
        setErrorText(AppLocalizations::of(this).fixMetadataInvalidTmdbId());
        return;
    }
    select(id);
}

void FixMetadataController::select(qint64 tmdbId)
{
    // Typed ids pass through here too, so this one check covers both ways of choosing.
    if (m_saving) {
        return;
    }
    runDetached(lcDetails, "Saving the TMDB override", [this, tmdbId] { return runSave(tmdbId); });
}

QCoro::Task<> FixMetadataController::runSave(qint64 tmdbId)
{
    const AwaitGuard::Ticket ticket = m_session.ticket();
    m_saving = true;
    setBusy(true);
    const AppLocalizations texts = AppLocalizations::of(this);
    std::optional<QString> failure;
    try {
        if (!m_repository) {
            throw std::logic_error("Overrides cannot be saved here.");
        }
        co_await m_repository->saveTmdbOverride(m_contentId, m_contentType, tmdbId);
    } catch (const std::exception& error) {
        // The failure is kept as text and handled after the ticket checks, because the dialog may
        // have closed meanwhile.
        failure = saveFailureText(error, texts);
    }
    if (!ticket.ownerAlive()) {
        co_return;
    }
    // This lies between the two checks on purpose: the controller still exists, so the lock must
    // be released even if the dialog was closed or reopened. Otherwise no further override could
    // be chosen.
    m_saving = false;
    if (!ticket.live()) {
        co_return;
    }
    // Cleared without a signal of its own; setErrorText() or the stateChanged below announces it.
    m_busy = false;
    if (failure) {
        setErrorText(*failure);
        co_return;
    }
    emit stateChanged();
    emit saved();
    // close() supersedes the session and so ends this ticket too, which is why no liveness check
    // follows it.
    close();
    if (m_notices) {
        m_notices->show(texts.fixMetadataUpdatedSuccess());
    }
}
