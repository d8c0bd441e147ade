#include "core/state/paging_list_model.h"

#include "core/utils/detached_task.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPaging, "tavrin.state.paging")
}

bool PagingListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_loading && !m_atEnd;
}

void PagingListModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent)) {
        requestNextPage();
    }
}

void PagingListModel::restart()
{
    // Loading before the rows go, so a view that asks for more when it sees the reset
    // is refused, and the page on its way is dropped.
    setLoading(true);
    m_pages.supersede();
    forgetRows();
    m_nextPage = 1;
    setAtEnd(false);
    requestNextPage();
}

void PagingListModel::requestNextPage()
{
    setLoading(true);
    const AwaitGuard::Ticket ticket = m_pages.supersede();
    runDetached(lcPaging, "Loading a page", [this, number = m_nextPage, ticket] { return loadPage(number, ticket); });
}

void PagingListModel::pageArrived(bool last)
{
    ++m_nextPage;
    setAtEnd(last);
    setLoading(false);
}

void PagingListModel::pageFailed(const QString& message)
{
    setLoading(false);
    emit fetchFailed(message);
}

void PagingListModel::setLoading(bool loading)
{
    if (m_loading != loading) {
        m_loading = loading;
        emit loadingChanged();
    }
}

void PagingListModel::setAtEnd(bool atEnd)
{
    if (m_atEnd != atEnd) {
        m_atEnd = atEnd;
        emit atEndChanged();
    }
}
