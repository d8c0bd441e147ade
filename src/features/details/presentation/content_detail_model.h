#pragma once

#include "core/services/tmdb_artwork.h"
#include "core/state/await_guard.h"
#include "features/details/domain/content_detail_input.h"
#include "features/details/domain/merged_content_detail.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ActionListModel;
class TmdbArtworkService;
class UrlLauncher;

// The logic of the shared detail body of the title pages (`ContentDetail`): looks the
// title up on TMDB, merges the answer with the page's catalogue values, offers the
// page's actions in the order the layouts show them, and opens the trailer. A change
// of what is looked up drops the accepted answer and looks up again; an answer to an
// earlier look-up is dropped. The page hears a chosen action as a signal.
class ContentDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A `ContentDetailInput`, as the page's controller hands it over.
    Q_PROPERTY(QVariant input READ inputValue WRITE setInputValue NOTIFY mergedChanged)
    Q_PROPERTY(bool hasPlay READ hasPlay WRITE setHasPlay NOTIFY flagsChanged)
    // The message key of the play control's label.
    Q_PROPERTY(QString playLabel READ playLabel WRITE setPlayLabel NOTIFY flagsChanged)
    Q_PROPERTY(bool hasFavorite READ hasFavorite WRITE setHasFavorite NOTIFY flagsChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite WRITE setIsFavorite NOTIFY flagsChanged)
    Q_PROPERTY(bool isWatched READ isWatched WRITE setIsWatched NOTIFY flagsChanged)
    Q_PROPERTY(bool hasMarkWatched READ hasMarkWatched WRITE setHasMarkWatched NOTIFY flagsChanged)
    Q_PROPERTY(bool hasFixMetadata READ hasFixMetadata WRITE setHasFixMetadata NOTIFY flagsChanged)
    // The message key of the fix control's label.
    Q_PROPERTY(QString fixMetadataLabel READ fixMetadataLabel WRITE setFixMetadataLabel NOTIFY flagsChanged)
    Q_PROPERTY(ActionListModel* actions READ actions CONSTANT)
    // Whether any action is listed; without one the layouts show no action row or bar.
    Q_PROPERTY(bool hasActions READ hasActions NOTIFY actionsChanged)
    Q_PROPERTY(QString displayTitle READ displayTitle NOTIFY mergedChanged)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY mergedChanged)
    Q_PROPERTY(QString backdropUrl READ backdropUrl NOTIFY mergedChanged)
    Q_PROPERTY(QString overview READ overview NOTIFY mergedChanged)
    Q_PROPERTY(QString tagline READ tagline NOTIFY mergedChanged)
    Q_PROPERTY(QString metaLine READ metaLine NOTIFY mergedChanged)
    Q_PROPERTY(QString detailsText READ detailsText NOTIFY mergedChanged)
    Q_PROPERTY(bool hasTrailer READ hasTrailer NOTIFY mergedChanged)

public:
    explicit ContentDetailModel(QObject* parent = nullptr);
    // Without a TMDB service only catalogue values are shown; without a launcher no trailer opens.
    ContentDetailModel(TmdbArtworkService* tmdb, UrlLauncher* launcher, QObject* parent = nullptr);
    ~ContentDetailModel() override;

    const ContentDetailInput& input() const { return m_input; }
    void setInput(const ContentDetailInput& input);
    QVariant inputValue() const { return QVariant::fromValue(m_input); }
    void setInputValue(const QVariant& value);

    bool hasPlay() const { return m_hasPlay; }
    void setHasPlay(bool on) { setFlag(m_hasPlay, on); }
    QString playLabel() const { return m_playLabel; }
    void setPlayLabel(const QString& key);
    bool hasFavorite() const { return m_hasFavorite; }
    void setHasFavorite(bool on) { setFlag(m_hasFavorite, on); }
    bool isFavorite() const { return m_isFavorite; }
    void setIsFavorite(bool on) { setFlag(m_isFavorite, on); }
    bool isWatched() const { return m_isWatched; }
    void setIsWatched(bool on) { setFlag(m_isWatched, on); }
    bool hasMarkWatched() const { return m_hasMarkWatched; }
    void setHasMarkWatched(bool on) { setFlag(m_hasMarkWatched, on); }
    bool hasFixMetadata() const { return m_hasFixMetadata; }
    void setHasFixMetadata(bool on) { setFlag(m_hasFixMetadata, on); }
    QString fixMetadataLabel() const { return m_fixMetadataLabel; }
    void setFixMetadataLabel(const QString& key);

    ActionListModel* actions() const { return m_actions; }
    bool hasActions() const;
    const std::optional<TmdbArtwork>& acceptedArtwork() const { return m_artwork; }
    MergedContentDetail merged() const;
    QString displayTitle() const { return merged().displayTitle; }
    QString posterUrl() const { return merged().posterUrl; }
    QString backdropUrl() const { return merged().backdropUrl; }
    QString overview() const { return merged().overview; }
    QString tagline() const { return merged().tagline; }
    QString metaLine() const { return merged().metaLine; }
    QString detailsText() const { return merged().detailsText; }
    bool hasTrailer() const { return merged().trailerUrl.has_value(); }

    // Opens the trailer outside the app when it is a web address; anything else is ignored.
    Q_INVOKABLE void openTrailer();

signals:
    void mergedChanged();
    void flagsChanged();
    void actionsChanged();
    void playChosen();
    void favoriteToggled();
    void markWatchedChosen();
    void fixMetadataChosen();

private:
    QCoro::Task<> lookUp();
    void setFlag(bool& flag, bool on);
    void rebuildActions();
    void runAction(const QString& id);

    TmdbArtworkService* m_tmdb;
    UrlLauncher* m_launcher;
    ActionListModel* m_actions;
    AwaitGuard m_lookups;
    ContentDetailInput m_input;
    bool m_hasInput = false;
    std::optional<TmdbArtwork> m_artwork;
    bool m_hasPlay = false;
    QString m_playLabel = QStringLiteral("play");
    bool m_hasFavorite = false;
    bool m_isFavorite = false;
    bool m_isWatched = false;
    bool m_hasMarkWatched = false;
    bool m_hasFixMetadata = false;
    QString m_fixMetadataLabel = QStringLiteral("fixMetadataTitle");
};
