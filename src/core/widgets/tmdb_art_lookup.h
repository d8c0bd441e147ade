#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class TmdbArtworkService;

// The artwork address of one catalogue card or list thumbnail: the card's own address
// at first, then, once the TMDB look-up has answered, the TMDB poster when there is a
// better one. The look-up starts on the next turn of the event loop (after the first
// frame) and is asked again whenever the card is given another title or image; an
// answer that arrives after such a change, or after the card has gone, is dropped.
class TmdbArtLookup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageUrl READ imageUrl WRITE setImageUrl NOTIFY inputsChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY inputsChanged)
    Q_PROPERTY(QVariant year MEMBER m_year NOTIFY inputsChanged)
    Q_PROPERTY(QVariant tmdbId READ tmdbId WRITE setTmdbId NOTIFY inputsChanged)
    Q_PROPERTY(ContentType contentType READ contentType WRITE setContentType NOTIFY inputsChanged)
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY inputsChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY resultChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY resultChanged)

public:
    enum class ContentType { None, Movie, Series };
    Q_ENUM(ContentType)
    enum class Mode {
        // A poster card: the TMDB poster, else the card's own image.
        Poster,
        // A list thumbnail: the TMDB poster, else its backdrop, else the own image.
        ListThumbnail,
    };
    Q_ENUM(Mode)

    explicit TmdbArtLookup(QObject* parent = nullptr);
    // Tests hand in the service; elsewhere it is the one the service graph offers.
    explicit TmdbArtLookup(TmdbArtworkService* service, QObject* parent = nullptr);

    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString& url);
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QVariant tmdbId() const { return m_tmdbId; }
    void setTmdbId(const QVariant& id);
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);

    QString currentUrl() const { return m_currentUrl; }
    bool settled() const { return m_settled; }

signals:
    void inputsChanged();
    void resultChanged();

private:
    void restart();
    void lookUp();
    void settle(const QString& url);
    TmdbArtworkService* service() const;

    TmdbArtworkService* m_service = nullptr;
    bool m_serviceGiven = false;
    QString m_imageUrl;
    QString m_title;
    QVariant m_year;
    QVariant m_tmdbId;
    ContentType m_contentType = ContentType::None;
    Mode m_mode = Mode::Poster;
    QString m_currentUrl;
    bool m_settled = false;
    quint64 m_generation = 0;
    bool m_lookUpQueued = false;
};
