#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The catalogue of the seeded Xtream playlist: categories of live channels, movies and
// series (some named in Arabic, some for adults only), with seasons and episodes.
// Every picture and stream address points back at this machine's server.
class SeedCatalogue {
public:
    enum class Kind { Live, Movie, Series };

    struct Category {
        QString id;
        QString name;
        Kind kind;
        bool adult = false;
    };

    struct Title {
        QString id;
        QString name;
        QString categoryId;
        Kind kind;
        int number = 0; // position in its kind, from 1
        int year = 0;
        double rating = 0;
    };

    // `origin` is the server's own address, e.g. http://127.0.0.1:4000
    explicit SeedCatalogue(QUrl origin);

    const QList<Category>& categories() const { return m_categories; }
    QList<Title> titles(Kind kind, bool forKids) const;
    std::optional<Title> title(Kind kind, const QString& id) const;
    std::optional<Category> category(const QString& id) const;
    bool isAdult(const Title& title) const;

    // Answers in the cloud's shapes.
    QJsonObject categoriesAnswer(bool forKids) const;
    QJsonObject pageAnswer(Kind kind, const QString& categoryId, int page, int limit, bool forKids) const;
    QJsonObject searchAnswer(const QString& text, int page, int limit, bool forKids) const;
    QJsonObject titleJson(const Title& title, bool withSeasons = false) const;
    // Episode ids are "<series id>-s<season>e<episode>".
    QJsonArray episodesJson(const Title& series, int season) const;
    std::optional<QJsonObject> episodeJson(const QString& episodeId) const;
    int seasonCount(const Title& series) const;
    int episodeCount(const Title& series) const;

    // The id the details look-ups know the title by.
    static int tmdbId(const Title& title);

    QUrl imageUrl(const QString& kind, const QString& id) const;
    QUrl mediaUrl(Kind kind, const QString& id) const;

private:
    // The fields movies and series share.
    QJsonObject storedTitle(const Title& title, const QString& categoryName) const;
    QJsonObject episodeObject(const Title& series, int season, int episode) const;

    QUrl m_origin;
    QList<Category> m_categories;
    QList<Title> m_titles;
};
