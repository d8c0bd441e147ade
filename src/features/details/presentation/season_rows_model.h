#pragma once

#include "core/state/keyed_list_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// One season of a series as its card (phone, wide) and its picker row (TV) show it.
struct SeasonRow {
    qint64 seasonNumber = 0;
    QString title;
    // "{n} episodes", then the watched and in-progress counts when above 0.
    QString subtitle;
    bool selected = false;
    bool operator==(const SeasonRow&) const = default;
};

// The seasons of a series page, keyed by season number.
class SeasonRowsModel : public KeyedListModel<SeasonRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a series page's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { SeasonNumberRole = Qt::UserRole + 1, TitleRole, SubtitleRole, SelectedRole };

    explicit SeasonRowsModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    QString keyOf(const SeasonRow& row) const override { return QString::number(row.seasonNumber); }
};
