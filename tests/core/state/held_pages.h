#pragma once

// A paged keyed list of titles and a page source that the test answers by hand.

#include "core/state/paged_keyed_list_model.h"

#include <QCoroFuture>
#include <QPromise>
#include <memory>
#include <stdexcept>

namespace tavrin::test {

struct Title {
    QString id;
    bool operator==(const Title&) const = default;
};

class TitleModel : public PagedKeyedListModel<Title> {
public:
    using PagedKeyedListModel::PagedKeyedListModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Title* title = rowAt(index);
        return title && role == Qt::DisplayRole ? QVariant(title->id) : QVariant();
    }

protected:
    QString keyOf(const Title& title) const override { return title.id; }
};

using Page = TitleModel::Page;

// "a b" -> the rows a and b.
inline Page pageOf(const QString& ids, bool last = false)
{
    Page page{{}, last};
    for (const QString& id : ids.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        page.rows.append(Title{id});
    }
    return page;
}

inline QString idsOf(const TitleModel& model)
{
    QStringList ids;
    for (const Title& title : model.rows()) {
        ids.append(title.id);
    }
    return ids.join(QLatin1Char(' '));
}

// A page source whose every request waits until the test answers it, in any order.
class HeldPages {
public:
    TitleModel::PageSource source()
    {
        return [this](int number) { return page(number); };
    }

    const QList<int>& asked() const { return m_asked; }
    int delivered() const { return m_delivered; }

    // Answers request `index` (in the order asked) with `page`, or fails it without one.
    void answer(qsizetype index, std::optional<Page> page)
    {
        m_waiting[index]->addResult(std::move(page));
        m_waiting[index]->finish();
    }

private:
    QCoro::Task<Page> page(int number)
    {
        m_asked.append(number);
        auto answer = std::make_shared<QPromise<std::optional<Page>>>();
        answer->start();
        m_waiting.append(answer);
        const std::optional<Page> given = co_await answer->future();
        ++m_delivered;
        if (!given) {
            throw std::runtime_error("The page is unavailable");
        }
        co_return *given;
    }

    QList<int> m_asked;
    QList<std::shared_ptr<QPromise<std::optional<Page>>>> m_waiting;
    int m_delivered = 0;
};

} // namespace tavrin::test
