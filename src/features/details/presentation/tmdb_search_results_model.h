#pragma once

#include "core/state/keyed_list_model.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One TMDB candidate of the metadata-fix search.
struct TmdbSearchResult {
    qint64 tmdbId = 0;
    QString title;
    std::optional<qint64> year;
    std::optional<QString> overview;
    std::optional<QString> posterUrl;

    // The usable candidates of a search answer, in its order: those with an id above 0.
    // A missing title reads `unknownTitle`. Throws JsonTypeError when an id or year that
    // is present is not a number.
    static QList<TmdbSearchResult> listFrom(const QList<QJsonObject>& rows, const QString& unknownTitle);

    bool operator==(const TmdbSearchResult&) const = default;
};

// The candidates the metadata-fix dialog lists, keyed by their TMDB id.
class TmdbSearchResultsModel : public KeyedListModel<TmdbSearchResult> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the metadata-fix dialog's controller")

public:
    enum Role {
        TmdbIdRole = Qt::UserRole + 1,
        TitleRole,
        YearTextRole,
        OverviewRole,
        PosterUrlRole,
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const TmdbSearchResult& row) const override { return QString::number(row.tmdbId); }
};
