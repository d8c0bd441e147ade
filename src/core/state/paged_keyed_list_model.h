#pragma once

#include "core/state/keyed_list_model.h"
#include "core/state/paging_list_model.h"

#include <QList>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

// A keyed list that grows page by page from a page source: each page is appended after
// the rows already listed, so a view keeps its delegates, focus and scroll position
// while more arrive. A row whose key is listed already (the source's list shifted
// between two pages) is not listed twice, and a page that adds no new row ends the
// list: a source that repeats itself would otherwise be asked forever. A subclass
// names the key and its roles.
template <typename Row> class PagedKeyedListModel : public KeyedListModel<Row, PagingListModel> {
public:
    struct Page {
        QList<Row> rows;
        bool last = false;
    };
    // Answers page `number`, the first being 1; throws when the page cannot be had.
    using PageSource = std::function<QCoro::Task<Page>(int number)>;

    explicit PagedKeyedListModel(PageSource source, QObject* parent = nullptr)
        : KeyedListModel<Row, PagingListModel>(parent)
        , m_source(std::move(source))
    { }

protected:
    QCoro::Task<> loadPage(int number, AwaitGuard::Ticket ticket) override
    {
        std::optional<Page> page;
        QString failure;
        try {
            page = co_await m_source(number);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            // No words for it: the failure itself is what counts.
        }
        if (!ticket.live()) {
            co_return;
        }
        if (!page) {
            this->pageFailed(failure);
            co_return;
        }
        const int before = this->rowCount();
        this->appendRows(page->rows);
        this->pageArrived(page->last || this->rowCount() == before);
    }

    void forgetRows() override { this->clearRows(); }

private:
    PageSource m_source;
};
