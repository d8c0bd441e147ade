#pragma once

#include "core/state/keyed_list_model.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>
#include <algorithm>

// One row of a player menu: the label shown, the value handed back when picked (which
// tells the rows apart) and the check mark.
struct PlayerMenuRow {
    QString label;
    QString value;
    bool selected = false;
    bool operator==(const PlayerMenuRow&) const = default;
};

// One choice menu of the player (speed, audio, subtitles, quality): its rows and
// whether the menu opens at all.
class PlayerMenuModel : public KeyedListModel<PlayerMenuRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Row = PlayerMenuRow;

    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, SelectedRole };

    explicit PlayerMenuModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isEnabled() const { return m_enabled; }
    int count() const { return rowCount(); }
    // The row with the check mark, -1 when none has it.
    Q_INVOKABLE int selectedRow() const
    {
        const auto found = std::ranges::find_if(rows(), [](const Row& row) { return row.selected; });
        return found == rows().end() ? -1 : static_cast<int>(found - rows().begin());
    }
    // The value of a row, "" outside the rows.
    Q_INVOKABLE QString valueAt(int row) const { return row >= 0 && row < count() ? rows().at(row).value : QString(); }

    // Rows that stay keep their place, so an open menu keeps its place.
    void setRows(const QList<Row>& rows, bool enabled);

signals:
    void enabledChanged();
    void countChanged();

protected:
    QString keyOf(const Row& row) const override { return row.value; }

private:
    bool m_enabled = false;
};
