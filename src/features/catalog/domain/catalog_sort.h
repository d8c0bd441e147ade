#pragma once

#include <QList>
#include <QString>

// One order the catalogue can be listed in: the key the cloud reads from "sort" and
// the message key of its label.
struct CatalogSortOption {
    QString key;
    QString labelKey;
};

// In the order the sort controls offer them; the first is the initial one.
const QList<CatalogSortOption>& catalogSortOptions();
// The label key of `key`; an unknown key reads as the initial order.
QString catalogSortLabelKey(const QString& key);
