#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <type_traits>

// A list model over value rows that each carry a unique key (an id). Replacing the
// rows keeps every row that stays: a changed row reports dataChanged, a row that
// moved is moved, and only rows that came or went are inserted or removed; so a
// bound view keeps its delegates, its focus and its scroll position when one flag of
// one row changes. A subclass names the key and its roles. `Base` is the list model
// it builds on, for models with a face of their own (PagingListModel).
template <typename Row, typename Base = QAbstractListModel> class KeyedListModel : public Base {
    static_assert(std::is_base_of_v<QAbstractListModel, Base>);

public:
    using Base::Base;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    const QList<Row>& rows() const { return m_rows; }

    void setRows(const QList<Row>& next)
    {
        const QSet<QString> nextKeys = keysOf(next);
        // Rows that share a key cannot be told apart: the list is replaced whole.
        if (nextKeys.size() != next.size()) {
            this->beginResetModel();
            m_rows = next;
            this->endResetModel();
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
                this->beginMoveRows({}, from, from, {}, i);
                m_rows.move(from, i);
                this->endMoveRows();
                updateRow(i, next[i]);
            } else {
                this->beginInsertRows({}, i, i);
                m_rows.insert(i, next[i]);
                this->endInsertRows();
            }
        }
    }

    // Adds the rows whose keys are not listed yet after the last row, in one insertion,
    // so every row already shown stays where it is (the next page of a paged list).
    void appendRows(const QList<Row>& more)
    {
        QSet<QString> listed = keysOf(m_rows);
        QList<Row> fresh;
        for (const Row& row : more) {
            if (!listed.contains(keyOf(row))) {
                listed.insert(keyOf(row));
                fresh.append(row);
            }
        }
        if (fresh.isEmpty()) {
            return;
        }
        const int first = static_cast<int>(m_rows.size());
        this->beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
        m_rows.append(fresh);
        this->endInsertRows();
    }

    // Drops every row at once, for a list that starts over with other rows.
    void clearRows()
    {
        if (m_rows.isEmpty()) {
            return;
        }
        this->beginResetModel();
        m_rows.clear();
        this->endResetModel();
    }

protected:
    virtual QString keyOf(const Row& row) const = 0;
    // Whether a row shows the same as before; rows whose equality is their identity
    // compare every field here.
    virtual bool sameRow(const Row& a, const Row& b) const { return a == b; }

    // The row at a valid index of this model, else null.
    const Row* rowAt(const QModelIndex& index) const
    {
        if (!this->checkIndex(index,
                QAbstractItemModel::CheckIndexOption::IndexIsValid
                    | QAbstractItemModel::CheckIndexOption::ParentIsInvalid)) {
            return nullptr;
        }
        return &m_rows.at(index.row());
    }

private:
    QSet<QString> keysOf(const QList<Row>& rows) const
    {
        QSet<QString> keys;
        for (const Row& row : rows) {
            keys.insert(keyOf(row));
        }
        return keys;
    }

    void removeRowsMissingFrom(const QSet<QString>& kept)
    {
        for (int i = static_cast<int>(m_rows.size()) - 1; i >= 0; --i) {
            if (!kept.contains(keyOf(m_rows[i]))) {
                this->beginRemoveRows({}, i, i);
                m_rows.removeAt(i);
                this->endRemoveRows();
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
            emit this->dataChanged(this->index(i), this->index(i));
        }
    }

    QList<Row> m_rows;
};
