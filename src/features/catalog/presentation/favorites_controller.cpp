/*
 * Loads the favorites page in one pass: it reads the profile id, runs the requests side by side,
 * divides the series favorites into those found in the catalogue and orphans, and fills the card
 * models, or empties them on failure. The view is derived from m_loading, m_error and the row
 * counts, so a load settles all of these before it emits its final viewChanged. Removing an orphan
 * goes through the sync service and then loads everything again. m_loads lets only the newest load
 * publish.
 */
#include "features/catalog/presentation/favorites_controller.h"

#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository.h"
#include "core/l10n/app_localizations.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "features/catalog/domain/favorite_orphans.h"

#include <QLoggingCategory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcFavorites, "tavrin.catalog.favorites")

QList<CatalogCard> orphanCards(const QStringList& ids)
{
    QList<CatalogCard> cards;
    for (const QString& id : ids) {
        cards.append({id, shortFavoriteId(id), {}, {}, {}});
    }
    return cards;
}

} // namespace

FavoritesController::FavoritesController(QObject* parent)
    : FavoritesController(CatalogPageServices::offered(), parent)
{ }

FavoritesController::FavoritesController(CatalogPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_movies(new CatalogCardsModel(this))
    , m_series(new CatalogCardsModel(this))
    , m_channels(new CatalogCardsModel(this))
    , m_orphans(new CatalogCardsModel(this))
{ }

FavoritesController::~FavoritesController()
{
    // Loads still waiting on a request see this through their tickets and stop before touching the
    // members.
    m_loads.close();
}

ViewCase FavoritesController::view() const
{
    // Loading is checked first, so a reload covers the old rows, which stay in the models until
    // the answer arrives. m_loading begins as true, which keeps Empty from showing before the
    // first load.
    if (m_loading) {
        return ViewCase::Loading;
    }
    if (m_error) {
        return ViewCase::Error;
    }
    const bool empty
        = m_movies->count() == 0 && m_series->count() == 0 && m_channels->count() == 0 && m_orphans->count() == 0;
    return empty ? ViewCase::Empty : ViewCase::Content;
}

QString FavoritesController::errorText() const
{
    if (!m_error) {
        return {};
    }
    const AppLocalizations texts = AppLocalizations::of(this);
    return texts.error(texts.resolveNetworkMessage(*m_error));
}

void FavoritesController::reload()
{
    runDetached(lcFavorites, "Loading the favorites", [this] { return load(); });
}

void FavoritesController::removeOrphan(const QString& id)
{
    runDetached(lcFavorites, "Removing a favorite", [this, id] { return remove(id); });
}

QCoro::Task<> FavoritesController::load()
{
    const AwaitGuard::Ticket ticket = m_loads.supersede();
    // Copied into the coroutine, so the code after the first await does not read members before
    // the ticket is checked.
    const CatalogPageServices services = m_services;
    m_loading = true;
    m_error.reset();
    emit viewChanged();
    std::optional<QString> failure;
    QList<Movie> movies;
    QList<Channel> channels;
    QList<CloudFavorite> favorites;
    FavoriteSeriesLookup lookup;
    try {
        // A lacking service or profile is thrown, so it takes the same path as a failed request:
        // the catch below keeps the message and the rows are cleared.
        if (!services.repository || !services.syncService || !services.storage) {
            throw std::logic_error("The favorites cannot be read here.");
        }
        const std::optional<QString> profileId = co_await services.storage->getProfileId();
        if (!profileId || profileId->isEmpty()) {
            throw std::logic_error("No selected profile. Select a profile first.");
        }
        // Started together, awaited one by one.
        auto movieTask = services.repository->getFavoriteMovies(*profileId);
        auto channelTask = services.repository->getFavoriteChannels(*profileId);
        // With the limit of 5000, an answer of 5000 series or of none leaves lookup.complete
        // false, while 4999 make it true.
        auto seriesTask = services.repository->getSeries(seriesLookupLimit);
        auto favoritesTask = services.syncService->getWatchlist();
        movies = co_await std::move(movieTask);
        channels = co_await std::move(channelTask);
        lookup.catalogue = co_await std::move(seriesTask);
        favorites = co_await std::move(favoritesTask);
        // The catalogue answers an empty list when its request failed: only a list
        // shorter than the limit is known to be whole.
        lookup.complete = !lookup.catalogue.isEmpty() && lookup.catalogue.size() < seriesLookupLimit;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // An overtaken load leaves m_loading set, because the newer load still needs it and will clear
    // it.
    if (!ticket.live()) {
        co_return;
    }
    m_loading = false;
    m_error = failure;
    if (failure) {
        m_movies->clearRows();
        m_series->clearRows();
        m_channels->clearRows();
        m_orphans->clearRows();
    } else {
        m_movies->setRows(catalogCardsOf(movies));
        m_series->setRows(catalogCardsOf(favoriteSeriesFound(favorites, lookup)));
        m_channels->setRows(catalogCardsOf(channels));
        m_orphans->setRows(orphanCards(favoriteOrphanSeriesIds(favorites, lookup)));
    }
    emit viewChanged();
}

// The id is taken by value because the coroutine outlives the caller's string once it suspends.
QCoro::Task<> FavoritesController::remove(QString id)
{
    // Takes a ticket without superseding, so a load in progress is not cancelled by a removal that
    // may yet fail. Afterwards only ownerAlive is asked: a load begun in the meantime may have
    // read the list before the removal, so another one is still needed.
    const AwaitGuard::Ticket ticket = m_loads.ticket();
    CloudContentSyncService* const sync = m_services.syncService;
    if (!sync) {
        co_return;
    }
    try {
        co_await sync->removeFromWatchlist(id);
    } catch (const std::exception& error) {
        qCDebug(lcFavorites) << "Removing a favorite failed:" << error.what();
        co_return;
    }
    if (ticket.ownerAlive()) {
        co_await load();
    }
}
