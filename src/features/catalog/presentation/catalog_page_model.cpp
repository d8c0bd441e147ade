/*
 * Holds back the loading of pages until the model is started, then leaves it to the paged base
 * class.
 */
#include "features/catalog/presentation/catalog_page_model.h"

#include "core/state/row_count_signal.h"

CatalogPageModel::CatalogPageModel(PageSource source, QObject* parent)
    : CatalogCardRows(std::move(source), parent)
{
    forwardRowCountChanges(this, &CatalogPageModel::countChanged);
}

bool CatalogPageModel::canFetchMore(const QModelIndex& parent) const
{
    // Views may ask this as soon as they are attached; the flag keeps them from loading before
    // start.
    return m_started && PagedKeyedListModel::canFetchMore(parent);
}

void CatalogPageModel::start()
{
    // Set before the restart, so a view that asks during it is no longer refused.
    m_started = true;
    restart();
}
