#pragma once

#include "core/content/movie.h"
#include "core/state/await_guard.h"
#include "features/details/presentation/async_frame_load.h"
#include "features/details/presentation/detail_page_services.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The movie page: loads the movie (a kids profile always asks the cloud), then the
// profile's favorite and progress state for it, and only then shows it. Offers play or
// resume, the favorite toggle (shown at once, restored when the cloud refuses), marking
// it watched and, after a saved metadata fix, a fresh load of the whole page.
class MovieDetailsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString movieId READ movieId WRITE setMovieId NOTIFY movieIdChanged)
    Q_PROPERTY(AsyncFrameLoad* load READ load CONSTANT)
    Q_PROPERTY(bool found READ found NOTIFY movieChanged)
    Q_PROPERTY(bool kidsBlocked READ kidsBlocked NOTIFY stateChanged)
    // A `ContentDetailInput` of the loaded movie.
    Q_PROPERTY(QVariant detailInput READ detailInput NOTIFY movieChanged)
    // The name as the catalogue stores it, and its year as text ("" without one): the fix dialog's header.
    Q_PROPERTY(QString storedName READ storedName NOTIFY movieChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY movieChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY stateChanged)
    Q_PROPERTY(bool isWatched READ isWatched NOTIFY stateChanged)
    Q_PROPERTY(bool cloudStateLoaded READ cloudStateLoaded NOTIFY stateChanged)
    Q_PROPERTY(int resumePositionSeconds READ resumePositionSeconds NOTIFY stateChanged)
    // The message key of the play control: "play", or "resume" from a saved position.
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY stateChanged)
    // The movie's duration for the resume choice; 0 when the catalogue gives none.
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY movieChanged)

public:
    explicit MovieDetailsController(QObject* parent = nullptr);
    explicit MovieDetailsController(DetailPageServices services, QObject* parent = nullptr);
    ~MovieDetailsController() override;

    QString movieId() const { return m_movieId; }
    void setMovieId(const QString& id);
    AsyncFrameLoad* load() const { return m_load; }
    bool found() const { return m_movie.has_value(); }
    bool kidsBlocked() const { return m_kidsBlocked; }
    QVariant detailInput() const;
    QString storedName() const;
    QString yearText() const;
    bool isFavorite() const { return m_isFavorite; }
    bool isWatched() const { return m_isWatched; }
    bool cloudStateLoaded() const { return m_cloudStateLoaded; }
    int resumePositionSeconds() const { return static_cast<int>(m_resumePositionSeconds); }
    QString playLabel() const;
    int durationSeconds() const;

    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void markAsWatched();
    // A metadata fix was saved: the cached titles are stale, so the page loads anew.
    Q_INVOKABLE void reloadAfterFix();

signals:
    void movieIdChanged();
    void movieChanged();
    void stateChanged();

private:
    QCoro::Task<> runLoad();
    QCoro::Task<> loadCloudState(AwaitGuard::Ticket ticket);
    QCoro::Task<> runToggleFavorite();
    QCoro::Task<> runMarkAsWatched();

    DetailPageServices m_services;
    AsyncFrameLoad* m_load;
    // Work that outlives a reload but not the page (favorite and watched requests).
    AwaitGuard m_page;
    QString m_movieId;
    std::optional<Movie> m_movie;
    bool m_isFavorite = false;
    bool m_isWatched = false;
    qint64 m_resumePositionSeconds = 0;
    bool m_cloudStateLoaded = false;
    bool m_kidsBlocked = false;
};
