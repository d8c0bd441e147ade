#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// An episode of a series, read from its record with absent, null or blank fields
// filled from the record's `info` object.
struct Episode {
    QString id;
    qint64 seasonNumber = 0;
    qint64 episodeNumber = 0;
    QString name;
    std::optional<QString> description;
    std::optional<QString> coverImage;
    std::optional<QString> seriesId;
    std::optional<QString> seriesName;
    std::optional<QString> seriesPoster;
    std::optional<qint64> durationSeconds;
    QString streamUrl;
    bool isWatched = false;

    // Never throws: episodes have no fields that require one kind of value.
    static Episode fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // How much usable metadata this reading of an episode carries (0 to 20):
    // season and episode numbers, a real title, a real series name, a stream address.
    int metadataRichnessScore() const;

    // The richer of two readings of one episode; a tie keeps `a`.
    static std::optional<Episode> preferRicher(const std::optional<Episode>& a, const std::optional<Episode>& b);

    // The title of a continue-watching card: the series name, else the episode's
    // name, each only when it is a real title; else a noisy series name; else `fallback`.
    QString displayTitleForContinue(const QString& fallback) const;

    // The image of a continue-watching card: the series poster when the field is
    // present (even blank), else the episode's cover; trimmed, none when blank.
    std::optional<QString> posterForContinue() const;
    std::optional<QString> continueWatchingPosterImage(const std::optional<QString>& overrideImage) const;

    // The resume line under a continue-watching card in the language of `texts`
    // (AppLocalizations, or anything with its resume() and resumeBulletDetail(detail)),
    // e.g. "Resume · S2 · E5 · Pilot".
    template <typename Texts> QString continueResumeSubtitleFor(const QString& seriesTitle, const Texts& texts) const
    {
        const std::optional<QString> detail = resumeDetail(seriesTitle);
        return detail ? texts.resumeBulletDetail(*detail) : texts.resume();
    }

    // Over id, seasonNumber, episodeNumber, name, streamUrl, seriesName and seriesPoster.
    friend bool operator==(const Episode& a, const Episode& b);

private:
    // What the resume line names after "Resume · ", if anything.
    std::optional<QString> resumeDetail(const QString& seriesTitle) const;

    // A placeholder, a file or stream name, or a bare season/episode code rather than a title.
    static bool looksLikeNoiseSeriesTitle(QStringView title);
};

size_t qHash(const Episode& episode, size_t seed = 0);
