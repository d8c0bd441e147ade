#pragma once

#include "core/content/generation_notifier.h"

// Raised after the catalogue of the active playlist changed (a scheduled refresh,
// an activation or a reload from the playlists pages), once its caches are empty.
class CatalogRefreshNotifier final : public GenerationNotifier {
    Q_OBJECT

public:
    explicit CatalogRefreshNotifier(QObject* parent = nullptr)
        : GenerationNotifier(parent)
    { }

    Q_INVOKABLE void notifyCatalogReloaded() { advance(); }
};
