#pragma once

#include "core/state/paged_keyed_list_model.h"
#include "features/catalog/presentation/catalog_card_rows.h"

#include <QtQml/qqmlregistration.h>

// The cards of a categorized catalogue, page by page as the viewer scrolls.
class CatalogPageModel : public CatalogCardRows<PagedKeyedListModel<CatalogCard>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the catalogue page's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit CatalogPageModel(PageSource source, QObject* parent = nullptr);

    int count() const { return rowCount(); }
    // A view asks for more as soon as it is bound; nothing is asked for before the owner
    // starts the list (its arguments are not known before).
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    // Starts the list, or starts it over, from the first page.
    void start();

signals:
    void countChanged();

private:
    bool m_started = false;
};
