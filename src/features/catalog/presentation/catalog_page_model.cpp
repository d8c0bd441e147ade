#include "features/catalog/presentation/catalog_page_model.h"

#include "core/state/row_count_signal.h"

CatalogPageModel::CatalogPageModel(PageSource source, QObject* parent)
    : PagedKeyedListModel(std::move(source), parent)
{
    forwardRowCountChanges(this, &CatalogPageModel::countChanged);
}

QVariant CatalogPageModel::data(const QModelIndex& index, int role) const
{
    const CatalogCard* card = rowAt(index);
    return card ? CatalogCardRoles::value(*card, role) : QVariant();
}

bool CatalogPageModel::canFetchMore(const QModelIndex& parent) const
{
    return m_started && PagedKeyedListModel::canFetchMore(parent);
}

void CatalogPageModel::start()
{
    m_started = true;
    restart();
}
