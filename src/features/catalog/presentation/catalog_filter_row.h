#pragma once

#include <QString>

// One category filter as the chips and the sidebar show it; the "all" entry has an empty id.
struct CatalogFilterRow {
    QString id;
    QString chipLabel;
    QString sidebarLabel;
    QString countLine; // "120 items"; empty without a known count
    bool selected = false;

    friend bool operator==(const CatalogFilterRow&, const CatalogFilterRow&) = default;
};
