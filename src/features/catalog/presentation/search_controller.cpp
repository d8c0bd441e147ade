/*
 * Turns edits of the search field into delayed searches. Each edit stops the timer, and a long
 * enough query starts it again; when it fires, search asks the repository and passes the answer to
 * showResults. Short or cleared text goes to showResults directly with empty results, so query,
 * flag and rails change together there.
 */
#include "features/catalog/presentation/search_controller.h"

#include "core/content/content_repository.h"
#include "core/l10n/app_localizations.h"
#include "core/utils/detached_task.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSearch, "tavrin.catalog.search")
}

SearchController::SearchController(QObject* parent)
    : SearchController(CatalogPageServices::offered(), OneShotTimer::create(), parent)
{ }

SearchController::SearchController(CatalogPageServices services, std::unique_ptr<OneShotTimer> timer, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_timer(std::move(timer))
    , m_movies(new CatalogCardsModel(this))
    , m_series(new CatalogCardsModel(this))
    , m_channels(new CatalogCardsModel(this))
{ }

SearchController::~SearchController()
{
    // The timer's callback captures this, so it must not fire once destruction has begun.
    m_timer->stop();
    m_searches.close();
}

ViewCase SearchController::view() const
{
    // Earlier results stay in the models while a search runs, so the flag has to be checked before
    // the counts.
    if (m_searching) {
        return ViewCase::Loading;
    }
    const bool none = m_movies->count() == 0 && m_series->count() == 0 && m_channels->count() == 0;
    return none ? ViewCase::Empty : ViewCase::Content;
}

QString SearchController::emptyText() const
{
    const AppLocalizations texts = AppLocalizations::of(this);
    return m_query.isEmpty() ? texts.text(QStringLiteral("searchScreen")) : texts.searchNoResults(m_query);
}

void SearchController::textEdited(const QString& text)
{
    m_timer->stop();
    const QString query = text.trimmed();
    // The length is taken after trimming: "a " counts as one character, so it empties the rails at
    // once and drops a search still running.
    if (query.size() < minimumQueryLength) {
        showResults(query, {});
        return;
    }
    m_timer->start(
        debounce, [this, query] { runDetached(lcSearch, "Searching", [this, query] { return search(query); }); });
}

void SearchController::clear()
{
    m_timer->stop();
    showResults({}, {});
}

QCoro::Task<> SearchController::search(QString query)
{
    const AwaitGuard::Ticket ticket = m_searches.supersede();
    ContentRepository* const repository = m_services.repository;
    m_query = query;
    m_searching = true;
    emit resultsChanged();
    CatalogSearchResults results;
    try {
        // Without a repository the results stay empty and the search ends like one that found
        // nothing.
        if (repository) {
            results = co_await repository->search(query, resultLimit, 1);
        }
    } catch (const std::exception& error) {
        qCDebug(lcSearch) << "Search error:" << error.what();
    }
    if (ticket.live()) {
        showResults(query, results);
    }
}

void SearchController::showResults(const QString& query, const CatalogSearchResults& results)
{
    // Whatever was still on its way belongs to an older query.
    m_searches.supersede();
    m_query = query;
    m_searching = false;
    m_movies->setRows(catalogCardsOf(results.movies));
    m_series->setRows(catalogCardsOf(results.series));
    m_channels->setRows(catalogCardsOf(results.channels));
    emit resultsChanged();
}
