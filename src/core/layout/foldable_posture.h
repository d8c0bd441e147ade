#pragma once

#include "core/layout/fold_player_split_mode.h"

#include <QCoroTask>
#include <QObject>

class SecureStorageService;

// The player's fold split-mode preference, owned by the service graph: the player page
// loads it when it opens and the playback settings change it. No desktop has a hinge,
// so the player never actually splits (`shouldUseTabletopSplit`).
class FoldablePosture : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    FoldPlayerSplitMode splitMode() const { return m_splitMode; }

    // Reads the stored mode into `splitMode`.
    QCoro::Task<> hydrateFromStorage(SecureStorageService* store);
    // Sets `splitMode`, then stores it; a store failure reaches the caller with the
    // mode already changed.
    QCoro::Task<> persistSplitMode(SecureStorageService* store, FoldPlayerSplitMode mode);

    static constexpr bool shouldUseTabletopSplit() { return false; }

signals:
    void splitModeChanged();

private:
    void setSplitMode(FoldPlayerSplitMode mode);

    FoldPlayerSplitMode m_splitMode = FoldPlayerSplitMode::Auto;
};
