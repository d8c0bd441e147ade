#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

// A list model over value rows that each carry a unique key (an id). Replacing the
// rows keeps every row that stays: a changed row reports dataChanged, a row that
// moved is moved, and only rows that came or went are inserted or removed; so a
// bound view keeps its delegates, its focus and its scroll position when one flag of
// one row changes. A subclass names the key and its roles.
template <typename Row> class KeyedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    const QList<Row>& rows() const { return m_rows; }

    void setRows(const QList<Row>& next)
    {
        QSet<QString> nextKeys;
        for (const Row& row : next) {
            nextKeys.insert(keyOf(row));
        }
        // Rows that share a key cannot be told apart: the list is replaced whole.
        if (nextKeys.size() != next.size()) {
            beginResetModel();
            m_rows = next;
            endResetModel();
            return;
        }
        removeRowsMissingFrom(nextKeys);
        for (int i = 0; i < next.size(); ++i) {
            const QString key = keyOf(next[i]);
            if (i < m_rows.size() && keyOf(m_rows[i]) == key) {
                updateRow(i, next[i]);
                continue;
            }
            const int from = indexOfKey(key, i + 1);
            if (from >= 0) {
                beginMoveRows({}, from, from, {}, i);
                m_rows.move(from, i);
                endMoveRows();
                updateRow(i, next[i]);
            } else {
                beginInsertRows({}, i, i);
                m_rows.insert(i, next[i]);
                endInsertRows();
            }
        }
    }

protected:
    virtual QString keyOf(const Row& row) const = 0;
    // Whether a row shows the same as before; rows whose equality is their identity
    // compare every field here.
    virtual bool sameRow(const Row& a, const Row& b) const { return a == b; }

    // The row at a valid index of this model, else null.
    const Row* rowAt(const QModelIndex& index) const
    {
        if (!checkIndex(index,
                QAbstractItemModel::CheckIndexOption::IndexIsValid
                    | QAbstractItemModel::CheckIndexOption::ParentIsInvalid)) {
            return nullptr;
        }
        return &m_rows.at(index.row());
    }

private:
    void removeRowsMissingFrom(const QSet<QString>& kept)
    {
        for (int i = static_cast<int>(m_rows.size()) - 1; i >= 0; --i) {
            if (!kept.contains(keyOf(m_rows[i]))) {
                beginRemoveRows({}, i, i);
                m_rows.removeAt(i);
                endRemoveRows();
            }
        }
    }

    int indexOfKey(const QString& key, int from) const
    {
        for (int i = from; i < m_rows.size(); ++i) {
            if (keyOf(m_rows[i]) == key) {
                return i;
            }
        }
        return -1;
    }

    void updateRow(int i, const Row& row)
    {
        if (!sameRow(m_rows[i], row)) {
            m_rows[i] = row;
            emit dataChanged(index(i), index(i));
        }
    }

    QList<Row> m_rows;
};
