/*
 * Decides which artwork address a card shows while a TMDB look-up runs in the background. Input
 * setters call restart(), which publishes a provisional result and queues one lookUp(); its
 * answer, or the lack of one, ends in settle(). m_generation rises with each restart, so an answer
 * to older inputs is recognised and dropped.
 */
#include "core/widgets/tmdb_art_lookup.h"

#include "core/services/tmdb_artwork_service.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/qml_whole_number.h"
#include "core/widgets/widgets_logging.h"

#include <QPointer>

namespace {

QString trimmed(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

TmdbArtLookup::TmdbArtLookup(QObject* parent)
    : QObject(parent)
{
    // The look-up is only queued here, so properties QML sets while creating the object are in
    // place when it runs.
    restart();
}

TmdbArtLookup::TmdbArtLookup(TmdbArtworkService* service, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_serviceGiven(true)
{
    restart();
}

// m_serviceGiven, not the pointer, decides: a null service passed to the constructor stays null
// and is not replaced by the offered one.
TmdbArtworkService* TmdbArtLookup::service() const
{
    return m_serviceGiven ? m_service : ServiceOffer<TmdbArtworkService>::find();
}

void TmdbArtLookup::setImageUrl(const QString& url)
{
    if (m_imageUrl != url) {
        m_imageUrl = url;
        emit inputsChanged();
        restart();
    }
}

void TmdbArtLookup::setTitle(const QString& title)
{
    if (m_title != title) {
        m_title = title;
        emit inputsChanged();
        restart();
    }
}

void TmdbArtLookup::setTmdbId(const QVariant& id)
{
    if (m_tmdbId != id) {
        m_tmdbId = id;
        emit inputsChanged();
        // A poster card keeps its look-up when only the id changes; a thumbnail asks again.
        if (m_mode == Mode::ListThumbnail) {
            restart();
        }
    }
}

void TmdbArtLookup::setContentType(ContentType type)
{
    if (m_contentType != type) {
        m_contentType = type;
        emit inputsChanged();
        if (m_mode == Mode::ListThumbnail) {
            restart();
        }
    }
}

void TmdbArtLookup::restart()
{
    ++m_generation;
    const QString own = m_imageUrl.trimmed();
    // A poster card shows its own image at once and counts as settled if it has one; a thumbnail
    // stays empty and unsettled until settle() runs.
    m_currentUrl = m_mode == Mode::Poster ? own : QString();
    m_settled = m_mode == Mode::Poster && !own.isEmpty();
    emit resultChanged();
    // Several inputs usually change together (a card is built, a delegate reused): one
    // look-up for all of them.
    if (!m_lookUpQueued) {
        m_lookUpQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the look-up, so that an input changed from now on can queue
                // another.
                m_lookUpQueued = false;
                lookUp();
            },
            Qt::QueuedConnection);
    }
}

void TmdbArtLookup::settle(const QString& url)
{
    m_currentUrl = url;
    m_settled = true;
    emit resultChanged();
}

void TmdbArtLookup::lookUp()
{
    // Taken when the queued call runs, not when it was queued, so it covers all the changes made
    // up to then.
    const quint64 generation = m_generation;
    TmdbArtworkService* tmdb = service();
    const QString title = m_title.trimmed();
    if (!tmdb || title.isEmpty() || m_contentType == ContentType::None) {
        settle(m_imageUrl);
        return;
    }
    std::optional<qint64> year = qmlWholeNumber(m_year);
    if (!year) {
        // A year given by QML wins; the title is searched for one only when there is none.
        year = TmdbArtworkService::extractYearFromTitle(title);
    }
    const TmdbContentType type = m_contentType == ContentType::Movie ? TmdbContentType::movie : TmdbContentType::series;
    const std::optional<qint64> id = qmlWholeNumber(m_tmdbId);
    runDetached(lcWidgets, "looking up card artwork",
        [self = QPointer<TmdbArtLookup>(this), generation, tmdb, title, id, type, year]() -> QCoro::Task<> {
            TmdbArtwork artwork;
            bool answered = true;
            try {
                // A failed look-up is treated like an answer without artwork, so the card still
                // settles, on its own image.
                artwork = co_await tmdb->resolve(title, id, type, year);
            } catch (const std::exception&) {
                answered = false;
            }
            // The card went away or shows another title by now: this answer is not its own.
            if (!self || self->m_generation != generation) {
                co_return;
            }
            const QString poster = answered ? trimmed(artwork.posterUrl) : QString();
            if (self->m_mode == Mode::Poster) {
                self->settle(!poster.isEmpty() && poster != self->m_currentUrl ? poster : self->m_imageUrl);
                co_return;
            }
            const QString backdrop = answered ? trimmed(artwork.backdropUrl) : QString();
            self->settle(!poster.isEmpty() ? poster : !backdrop.isEmpty() ? backdrop : self->m_imageUrl);
        });
}
