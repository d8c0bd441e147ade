/*
 * Keeps the split mode in memory in step with its stored word, converting between the two on each
 * load and save.
 */
#include "core/layout/foldable_posture.h"

#include "core/storage/secure_storage_service.h"

QCoro::Task<> FoldablePosture::hydrateFromStorage(SecureStorageService* store)
{
    const QString word = co_await store->getPlaybackFoldSplitMode();
    setSplitMode(foldPlayerSplitModeFromWord(word));
}

QCoro::Task<> FoldablePosture::persistSplitMode(SecureStorageService* store, FoldPlayerSplitMode mode)
{
    setSplitMode(mode);
    // Written even when the mode was already set, since only the signal is skipped for an equal
    // value.
    co_await store->setPlaybackFoldSplitMode(foldPlayerSplitModeWord(mode));
}

void FoldablePosture::setSplitMode(FoldPlayerSplitMode mode)
{
    if (m_splitMode == mode) {
        return;
    }
    m_splitMode = mode;
    emit splitModeChanged();
}
