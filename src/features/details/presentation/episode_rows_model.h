#pragma once

#include "core/state/keyed_list_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// One episode row of a season, with its texts ready to show.
struct EpisodeRow {
    QString id;
    // The catalogue's number, which the episode route uses.
    qint64 episodeNumber = 0;
    QString title;
    QString subtitle;
    QString overview;
    QString imageUrl;
    bool watched = false;
    bool inProgress = false;
    // The progress bar's share, 0.02 to 1 while in progress.
    double progress = 0;
    bool operator==(const EpisodeRow&) const = default;
};

// The episodes of one season, keyed by episode id, so a row filled in from TMDB or
// marked watched keeps its delegate and its focus.
class EpisodeRowsModel : public KeyedListModel<EpisodeRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a series page's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        EpisodeNumberRole,
        TitleRole,
        SubtitleRole,
        OverviewRole,
        ImageUrlRole,
        WatchedRole,
        InProgressRole,
        ProgressRole,
    };

    explicit EpisodeRowsModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    QString keyOf(const EpisodeRow& row) const override { return row.id; }
};
