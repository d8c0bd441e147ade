/*
 * Turns the page's input and a TMDB answer into display values and a list of page actions. Two
 * signals drive it: mergedChanged announces new input or artwork, flagsChanged a new flag or
 * label, and both end in rebuildActions(). The merged values are not stored: each getter calls
 * merged(), which computes them afresh from m_input and m_artwork. setInput() starts lookUp() as a
 * detached coroutine, and a ticket from m_lookups decides after the wait whether its answer may
 * still be stored. A row the viewer triggers comes back by its id through runAction().
 */
#include "features/details/presentation/content_detail_model.h"

#include "core/l10n/app_localizations.h"
#include "core/platform/platform_services.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/action_list_model.h"
#include "features/details/details_logging.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Both a missing platform offer and a std::logic_error from urlLauncher() become nullptr, the
// value openTrailer() tests for. An exception of another kind passes through to the constructor.
UrlLauncher* offeredLauncher()
{
    PlatformServices* platform = ServiceOffer<PlatformServices>::find();
    if (!platform) {
        return nullptr;
    }
    try {
        return &platform->urlLauncher();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

} // namespace

ContentDetailModel::ContentDetailModel(QObject* parent)
    : ContentDetailModel(ServiceOffer<TmdbArtworkService>::find(), offeredLauncher(), parent)
{ }

ContentDetailModel::ContentDetailModel(TmdbArtworkService* tmdb, UrlLauncher* launcher, QObject* parent)
    : QObject(parent)
    , m_tmdb(tmdb)
    , m_launcher(launcher)
    , m_actions(new ActionListModel(this))
{
    // No rows are set here; the first flagsChanged or mergedChanged does that. mergedChanged has
    // to rebuild too, because the trailer row depends on the merged trailer address and not on a
    // flag.
    connect(m_actions, &ActionListModel::triggered, this, &ContentDetailModel::runAction);
    connect(this, &ContentDetailModel::flagsChanged, this, &ContentDetailModel::rebuildActions);
    connect(this, &ContentDetailModel::mergedChanged, this, &ContentDetailModel::rebuildActions);
}

ContentDetailModel::~ContentDetailModel()
{
    // A look-up may still be waiting when the model goes; closing the guard lets it see that
    // through its ticket before it touches a member.
    m_lookups.close();
}

// A value that cannot become a ContentDetailInput, such as the empty QVariant of a page with no
// data yet, is ignored and the previous input stays.
void ContentDetailModel::setInputValue(const QVariant& value)
{
    if (value.canConvert<ContentDetailInput>()) {
        setInput(value.value<ContentDetailInput>());
    }
}

void ContentDetailModel::setInput(const ContentDetailInput& input)
{
    if (m_hasInput && input == m_input) {
        return;
    }
    // Compared before m_input is overwritten. A change outside the look-up fields keeps the
    // accepted artwork and only announces new merged values.
    const bool newLookup = !m_hasInput || !input.sameLookupAs(m_input);
    m_input = input;
    m_hasInput = true;
    if (newLookup) {
        m_artwork.reset();
        // Started before anyone hears of the change, so a cached answer shows at once.
        runDetached(lcDetails, "The TMDB look-up", [this] { return lookUp(); });
    }
    emit mergedChanged();
}

QCoro::Task<> ContentDetailModel::lookUp()
{
    // Taken ahead of the early returns, so that a new input without a usable title still makes an
    // older pending look-up stale.
    const AwaitGuard::Ticket ticket = m_lookups.supersede();
    if (!m_tmdb) {
        co_return;
    }
    const QString title = (m_input.tmdbLookupTitle ? *m_input.tmdbLookupTitle : m_input.title).trimmed();
    if (title.isEmpty()) {
        co_return;
    }
    // The input's own year wins; the title is searched for one only when the input has none.
    const std::optional<qint64> year = m_input.year ? m_input.year : TmdbArtworkService::extractYearFromTitle(title);
    const bool pageHasTrailer = m_input.trailerUrl && !m_input.trailerUrl->isEmpty();
    TmdbArtwork artwork = co_await m_tmdb->resolve(title, m_input.tmdbId, m_input.tmdbContentType, year);
    // The ticket is tested first because the model may be gone by now. An answer without
    // enrichment is kept only if the page had a trailer address when the look-up began; otherwise
    // m_artwork stays empty.
    if (!ticket.live() || !(artwork.hasEnrichment() || pageHasTrailer)) {
        co_return;
    }
    m_artwork = std::move(artwork);
    emit mergedChanged();
}

MergedContentDetail ContentDetailModel::merged() const
{
    return MergedContentDetail::merge(m_input, m_artwork, AppLocalizations::of(this));
}

void ContentDetailModel::setPlayLabel(const QString& key)
{
    if (key != m_playLabel) {
        m_playLabel = key;
        emit flagsChanged();
    }
}

void ContentDetailModel::setFixMetadataLabel(const QString& key)
{
    if (key != m_fixMetadataLabel) {
        m_fixMetadataLabel = key;
        emit flagsChanged();
    }
}

// The reference names the member to change, so the inline setters share one rule: setting the
// value already held emits nothing and rebuilds nothing.
void ContentDetailModel::setFlag(bool& flag, bool on)
{
    if (flag != on) {
        flag = on;
        emit flagsChanged();
    }
}

// Builds the whole list anew in display order. The ids given here must match those runAction()
// compares.
void ContentDetailModel::rebuildActions()
{
    QList<PageAction> rows;
    if (m_hasPlay) {
        rows.append({u"play"_s, m_playLabel, u"play_arrow"_s, ActionPlacement::Primary});
    }
    if (hasTrailer()) {
        rows.append({u"trailer"_s, u"trailer"_s, u"videocam"_s, ActionPlacement::Bar});
    }
    if (m_hasFavorite) {
        // Its two labels are fixed English texts, not messages: the view writes them.
        rows.append({u"favorite"_s, {}, m_isFavorite ? u"favorite"_s : u"favorite_border"_s, ActionPlacement::Bar});
    }
    // Watched wins over markWatched, so the two never appear together. The watched row passes
    // false as its last value, and runAction() has no branch for its id.
    if (m_isWatched) {
        rows.append({u"watched"_s, u"episodeStatusWatched"_s, u"check_circle"_s, ActionPlacement::Bar, false});
    } else if (m_hasMarkWatched) {
        rows.append({u"markWatched"_s, u"markAsWatched"_s, u"check_circle_outline"_s, ActionPlacement::Bar});
    }
    if (m_hasFixMetadata) {
        rows.append({u"fixMetadata"_s, m_fixMetadataLabel, u"edit"_s, ActionPlacement::Bar});
    }
    m_actions->setRows(rows);
    emit actionsChanged();
}

bool ContentDetailModel::hasActions() const
{
    return m_actions->rowCount() > 0;
}

void ContentDetailModel::runAction(const QString& id)
{
    if (id == u"play") {
        emit playChosen();
    } else if (id == u"trailer") {
        openTrailer();
    } else if (id == u"favorite") {
        emit favoriteToggled();
    } else if (id == u"markWatched") {
        emit markWatchedChosen();
    } else if (id == u"fixMetadata") {
        emit fixMetadataChosen();
    }
}

// Reads the merged address at the moment of the call. A refused or failed opening ends in the log,
// so no exception from the launcher that derives from std::exception reaches the caller.
void ContentDetailModel::openTrailer()
{
    const std::optional<QString> address = merged().trailerUrl;
    if (!address || !m_launcher) {
        return;
    }
    const QUrl url(*address, QUrl::TolerantMode);
    try {
        if (url.isValid() && !openExternalLink(*m_launcher, url)) {
            qCInfo(lcDetails) << "the trailer address was not opened";
        }
    } catch (const std::exception& error) {
        // Nothing is shown: the viewer sees no browser and may try again.
        qCInfo(lcDetails) << "opening the trailer failed:" << error.what();
    }
}
