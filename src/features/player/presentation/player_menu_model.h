#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>
#include <algorithm>

// One choice menu of the player (speed, audio, subtitles, quality): its rows with
// the label shown, the value handed back when picked and the check mark, and
// whether the menu opens at all.
class PlayerMenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Row {
        QString label;
        QString value;
        bool selected = false;
        bool operator==(const Row&) const = default;
    };

    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isEnabled() const { return m_enabled; }
    int count() const { return static_cast<int>(m_rows.size()); }
    const QList<Row>& rows() const { return m_rows; }
    // The row with the check mark, -1 when none has it.
    Q_INVOKABLE int selectedRow() const
    {
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.selected; });
        return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
    }
    // The value of a row, "" outside the rows.
    Q_INVOKABLE QString valueAt(int row) const
    {
        return row >= 0 && row < m_rows.size() ? m_rows.at(row).value : QString();
    }

    // Rows that only changed their text or mark are updated in place, so an open menu keeps its place.
    void setRows(QList<Row> rows, bool enabled);

signals:
    void enabledChanged();
    void countChanged();

private:
    QList<Row> m_rows;
    bool m_enabled = false;
};
