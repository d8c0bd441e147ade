#pragma once

#include "core/state/await_guard.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QString>

// The paging face of a list that a view fills page by page. `fetchMore` asks for the
// next page unless one is on its way or the last one has arrived (a view at the end
// of its list calls it again and again: those calls do nothing); `loading` and `atEnd`
// say which. `restart` starts over from the first page for new arguments and drops the
// page still on its way. The rows are the subclass's (PagedKeyedListModel).
class PagingListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY atEndChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    bool loading() const { return m_loading; }
    bool atEnd() const { return m_atEnd; }

    // Invokable without arguments too, as a page calls them.
    Q_INVOKABLE bool canFetchMore(const QModelIndex& parent = {}) const override;
    Q_INVOKABLE void fetchMore(const QModelIndex& parent = {}) override;
    // Forgets every row and asks for the first page again.
    Q_INVOKABLE void restart();

signals:
    void loadingChanged();
    void atEndChanged();
    // A page could not be had; the next `fetchMore` asks for it again.
    void fetchFailed(const QString& message);

protected:
    // Asks for page `number` (the first is 1) and, while `ticket` is live, hands it
    // over with pageArrived() or reports pageFailed().
    virtual QCoro::Task<> loadPage(int number, AwaitGuard::Ticket ticket) = 0;
    virtual void forgetRows() = 0;

    void pageArrived(bool last);
    void pageFailed(const QString& message);

private:
    void requestNextPage();
    void setLoading(bool loading);
    void setAtEnd(bool atEnd);

    bool m_loading = false;
    bool m_atEnd = false;
    int m_nextPage = 1;
    // Each page request supersedes the one before; a restart drops it.
    AwaitGuard m_pages;
};
