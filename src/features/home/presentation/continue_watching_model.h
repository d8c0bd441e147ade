/*
 * Declares the QML list model that holds a rail's cards and identifies each by its content id. QML
 * can use the type but not create it, and reads the cards through the roles.
 */
#pragma once

#include "core/state/keyed_list_model.h"
#include "features/home/domain/continue_watching_card.h"

#include <QtQml/qqmlregistration.h>

// The cards of a continue-watching rail, one per title.
class ContinueWatchingModel : public KeyedListModel<ContinueWatchingCard> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page's controller")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        // Starts above `Qt::UserRole` to stay clear of Qt's own roles.
        ContentIdRole = Qt::UserRole + 1,
        ContentTypeRole,
        TitleRole,
        SubtitleRole,
        PosterRole,
        FallbackIconRole,
        ProgressRole,
        LookupKindRole,
        LookupTitleRole,
        LookupYearRole,
        LookupTmdbIdRole,
        PositionRole,
        DurationRole,
        FullyWatchedRole,
        SeriesIdRole,
        SeriesTmdbIdRole,
    };

    explicit ContinueWatchingModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    // The key stays the same when a card's title, poster or progress changes.
    QString keyOf(const ContinueWatchingCard& card) const override { return card.contentId; }
};
