#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>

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

    // Rows that only changed their text or mark are updated in place, so an open menu keeps its place.
    void setRows(QList<Row> rows, bool enabled);

signals:
    void enabledChanged();
    void countChanged();

private:
    QList<Row> m_rows;
    bool m_enabled = false;
};
