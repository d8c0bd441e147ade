#pragma once

#include <QString>

// One category filter as the chips and the sidebar show it; the "all" entry has an empty id.
struct CatalogFilterRow {
    QString id;
    QString chipLabel;
    QString sidebarLabel;
    QString countLine; // "120 items"; empty without a known count
    bool selected = false;
    QString icon; // the icon font's glyph of the sidebar entry
    // The "all" entry is set apart from the categories that follow it.
    bool dividerAfter = false;

    friend bool operator==(const CatalogFilterRow&, const CatalogFilterRow&) = default;
};
