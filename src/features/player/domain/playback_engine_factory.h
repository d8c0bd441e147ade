#pragma once

#include <memory>

class PlaybackEngine;

// Creates the player of each playback attempt. Throws PlaybackEngineError when the
// engine cannot be created.
class PlaybackEngineFactory {
public:
    virtual ~PlaybackEngineFactory() = default;
    virtual std::unique_ptr<PlaybackEngine> create() = 0;
};
