#pragma once

#include "core/content/generation_notifier.h"

// Raised after playback reported new watch progress to the cloud.
class WatchProgressRefreshNotifier final : public GenerationNotifier {
    Q_OBJECT

public:
    explicit WatchProgressRefreshNotifier(QObject* parent = nullptr)
        : GenerationNotifier(parent)
    { }

    Q_INVOKABLE void notifyProgressChanged() { advance(); }
};
