/*
 * Runs one catalogue page: a start fetches the categories, publishes them as filters and then
 * restarts the paged list, which gets its pages through fetchPage. Filter and sort changes skip
 * the categories and restart only the list. What the page shows is derived from the item count,
 * the stored error and the loading flags, so a change to one of these has to be followed by
 * viewChanged. m_starts marks out the newest start, so that an overtaken one leaves the shared
 * state alone.
 */
#include "features/catalog/presentation/categorized_catalog_controller.h"

#include "core/content/catalog_refresh_notifier.h"
#include "core/content/content_repository.h"
#include "core/l10n/app_localizations.h"
#include "core/utils/detached_task.h"
#include "features/catalog/domain/catalog_sort.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcCatalog, "tavrin.catalog")

QString countLine(const AppLocalizations& texts, std::optional<qint64> count)
{
    // An unknown count gives an empty line, while a known count of zero is still written out.
    return count ? QString::number(*count) + u' ' + texts.text(u"itemsNoun"_s) : QString();
}

// 499 records mark the page as the last, while 500 leave the list open, so a catalogue of exactly
// 500 items costs one more request, which comes back empty.
template <typename Record> CatalogPageModel::Page pageOf(const QList<Record>& records)
{
    return {catalogCardsOf(records), records.size() < CategorizedCatalogController::pageSize};
}

} // namespace

CategorizedCatalogController::CategorizedCatalogController(QObject* parent)
    : CategorizedCatalogController(CatalogPageServices::offered(), parent)
{ }

// The first sort option becomes the initial order, so the option list must not be empty.
CategorizedCatalogController::CategorizedCatalogController(CatalogPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_items(new CatalogPageModel([this](int number) { return fetchPage(number); }, this))
    , m_filters(new CatalogFiltersModel(this))
    , m_sortOptions(new CatalogSortModel(this))
    , m_sortKey(catalogSortOptions().first().key)
{
    connect(m_items, &CatalogPageModel::loadingChanged, this, &CategorizedCatalogController::viewChanged);
    connect(m_items, &CatalogPageModel::countChanged, this, &CategorizedCatalogController::viewChanged);
    // Only a failure with nothing on show becomes the page's error; when a later page fails, the
    // cards already loaded stay.
    connect(m_items, &CatalogPageModel::fetchFailed, this, [this](const QString& message) {
        if (m_items->count() == 0) {
            setError(message);
        }
    });
    if (m_services.catalogNotifier) {
        connect(m_services.catalogNotifier, &CatalogRefreshNotifier::generationChanged, this,
            &CategorizedCatalogController::start);
    }
    publishSortOptions();
}

CategorizedCatalogController::~CategorizedCatalogController()
{
    // A start still waiting for its categories must find its ticket dead, as it would otherwise go
    // on to write to a destroyed controller.
    m_starts.close();
}

// A new kind renews the labels, counts and offered orders but requests no items; those follow with
// the next start or list restart.
void CategorizedCatalogController::setKind(CatalogContentKind kind)
{
    if (m_kind != kind) {
        m_kind = kind;
        publishFilters();
        publishSortOptions();
        emit kindChanged();
    }
}

QString CategorizedCatalogController::sortLabel() const
{
    return AppLocalizations::of(this).text(catalogSortLabelKey(m_sortKey));
}

// The order of the checks is the rule: loaded cards win over an error, and an error wins over
// loading.
ViewCase CategorizedCatalogController::view() const
{
    if (m_items->count() > 0) {
        return ViewCase::Content;
    }
    if (m_error) {
        return ViewCase::Error;
    }
    if (m_bootstrapping || m_items->loading()) {
        return ViewCase::Loading;
    }
    return ViewCase::Empty;
}

QString CategorizedCatalogController::errorText() const
{
    return m_error ? AppLocalizations::of(this).error(*m_error) : QString();
}

bool CategorizedCatalogController::loadingMore() const
{
    return m_items->loading() && m_items->count() > 0;
}

void CategorizedCatalogController::selectFilter(const QString& categoryId)
{
    // The empty id is turned into nullopt before comparing, so choosing "all" while nothing is
    // selected returns early instead of reloading the list.
    const std::optional<QString> next = categoryId.isEmpty() ? std::nullopt : std::optional(categoryId);
    if (next == m_selectedCategory) {
        return;
    }
    m_selectedCategory = next;
    publishFilters();
    emit filterChanged();
    restartList();
}

void CategorizedCatalogController::changeSort(const QString& key)
{
    // closeSortDialog passes an empty key when no order was picked, so empty has to mean no
    // change.
    if (key.isEmpty() || key == m_sortKey) {
        return;
    }
    m_sortKey = key;
    publishSortOptions();
    emit sortChanged();
    restartList();
}

void CategorizedCatalogController::openSortDialog()
{
    if (!m_sortDialogOpen) {
        m_sortDialogOpen = true;
        emit sortDialogChanged();
    }
}

void CategorizedCatalogController::closeSortDialog(const QString& key)
{
    if (m_sortDialogOpen) {
        m_sortDialogOpen = false;
        emit sortDialogChanged();
    }
    changeSort(key);
}

void CategorizedCatalogController::viewScrolled(qreal remaining)
{
    // A start in progress pages for itself; fetchMore refuses while a page is on its way.
    if (!m_bootstrapping && remaining <= nextPageDistance) {
        m_items->fetchMore();
    }
}

void CategorizedCatalogController::start()
{
    // The labels were made before the page knew its language.
    publishSortOptions();
    runDetached(lcCatalog, "Loading the catalogue", [this] { return bootstrap(); });
}

QCoro::Task<> CategorizedCatalogController::bootstrap()
{
    // Leaving before m_bootstrapping is set keeps the page from showing Loading for an answer that
    // would never come.
    if (!m_services.repository) {
        co_return;
    }
    const AwaitGuard::Ticket ticket = m_starts.supersede();
    ContentRepository* const repository = m_services.repository;
    m_bootstrapping = true;
    m_error.reset();
    emit viewChanged();
    std::optional<CategoriesBundle> bundle;
    QString failure;
    try {
        bundle = co_await repository->getCategories();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // The controller may be gone or a newer start may be running by now, so until this check only
    // locals are touched. An overtaken start also leaves m_bootstrapping alone, because the flag
    // then belongs to the newer one.
    if (!ticket.live()) {
        co_return;
    }
    // Cleared before setError or restartList runs, since both emit viewChanged and views then read
    // the flag.
    m_bootstrapping = false;
    if (!bundle) {
        setError(failure);
        co_return;
    }
    m_totals = bundle->kindItemTotals;
    m_categories = bundle->categories;
    publishFilters();
    restartList();
}

QCoro::Task<CatalogPageModel::Page> CategorizedCatalogController::fetchPage(int number)
{
    // The arguments in force when the page is asked for: a later change restarts the list.
    ContentRepository* const repository = m_services.repository;
    const std::optional<QString> filter = m_selectedCategory;
    const std::optional<QString> sort = m_sortKey;
    if (!repository) {
        // An empty page marked as the last ends the list quietly instead of failing it.
        co_return CatalogPageModel::Page{{}, true};
    }
    switch (m_kind) {
    case CatalogContentKind::LiveTv:
        co_return pageOf(co_await repository->getChannels(pageSize, filter, number, sort));
    case CatalogContentKind::Movies:
        co_return pageOf(co_await repository->getMovies(pageSize, filter, number, sort));
    case CatalogContentKind::Series:
        co_return pageOf(co_await repository->getSeries(pageSize, filter, number, sort));
    }
    // Reached only when m_kind holds none of the three values above.
    co_return CatalogPageModel::Page{{}, true};
}

void CategorizedCatalogController::restartList()
{
    // A stored error would otherwise keep view() at Error while the new first page loads.
    m_error.reset();
    m_items->start();
    emit viewChanged();
}

void CategorizedCatalogController::publishFilters()
{
    const AppLocalizations texts = AppLocalizations::of(this);
    const QList<Category> categories = filterServerCategories(m_categories, m_kind);
    QList<CatalogFilterRow> rows;
    // The leading row stands for all categories: its empty id is what selectFilter reads as no
    // filter, it is active while nothing is selected, and its last value is true only when
    // category rows follow.
    rows.append({{}, texts.text(u"allCategories"_s), texts.text(catalogAllLabelKey(m_kind)),
        countLine(texts, catalogTotalOf(m_totals, m_kind)), !m_selectedCategory, catalogKindIcon(m_kind),
        !categories.isEmpty()});
    for (const Category& category : categories) {
        // A category without a name shows its id, so its row is never blank unless both are empty.
        const QString label = category.name.isEmpty() ? category.id : category.name;
        rows.append({category.id, label, label, countLine(texts, category.itemCount), m_selectedCategory == category.id,
            u"folder"_s, false});
    }
    m_filters->setRows(rows);
}

void CategorizedCatalogController::publishSortOptions()
{
    const AppLocalizations texts = AppLocalizations::of(this);
    QList<CatalogSortRow> rows;
    for (const CatalogSortOption& option : catalogSortOptions()) {
        // For live TV the "rating" row gets false and the others true. The row itself stays in the
        // model, so other views can still list it.
        const bool offeredOnTv = option.key != u"rating" || m_kind != CatalogContentKind::LiveTv;
        rows.append({option.key, texts.text(option.labelKey), option.key == m_sortKey, offeredOnTv});
    }
    m_sortOptions->setRows(rows);
}

void CategorizedCatalogController::setError(const QString& message)
{
    m_error = message;
    emit viewChanged();
}
