/*
 * Holds one rail's cards and turns lists of movies, series or channels into them. Callers either
 * pass such a list to setTitles(), which converts it and hands the rows to setRows(), or build
 * HomeTitle rows themselves and call setRows() directly.
 */
#pragma once

#include "core/state/keyed_list_model.h"
#include "features/home/presentation/home_title.h"

#include <QtQml/qqmlregistration.h>

// The entries of one rail of the home or history page, in the order given.
class HomeTitleModel : public KeyedListModel<HomeTitle> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home page's controller")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // Starts just above Qt::UserRole, clear of the roles Qt reserves for itself.
    enum Role { ItemIdRole = Qt::UserRole + 1, NameRole, YearRole, ImageRole, TmdbIdRole, SubtitleRole, ProgressRole };

    explicit HomeTitleModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    template <typename Title> void setTitles(const QList<Title>& titles)
    {
        setTitles(titles, [](const Title&) { return QString(); });
    }
    // With the second line a list row shows under each title.
    template <typename Title, typename SubtitleOf> void setTitles(const QList<Title>& titles, SubtitleOf subtitleOf)
    {
        QList<HomeTitle> rows;
        rows.reserve(titles.size());
        for (const Title& title : titles) {
            // The overload of HomeTitle::of() is picked by type, so a list of another type does
            // not compile. Progress stays absent on this path.
            HomeTitle row = HomeTitle::of(title);
            row.subtitle = subtitleOf(title);
            rows.append(std::move(row));
        }
        setRows(rows);
    }

signals:
    void countChanged();

protected:
    // The id alone identifies a row, so a changed name or progress leaves its key the same.
    QString keyOf(const HomeTitle& title) const override { return title.id; }
};
