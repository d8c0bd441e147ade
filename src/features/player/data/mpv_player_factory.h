#pragma once

#include "features/player/data/mpv_player.h"
#include "features/player/domain/playback_engine_factory.h"

// Creates libmpv players, all with the same options.
class MpvPlayerFactory final : public PlaybackEngineFactory {
public:
    explicit MpvPlayerFactory(MpvPlayer::Options options = {})
        : m_options(options)
    { }

    std::unique_ptr<PlaybackEngine> create() override { return std::make_unique<MpvPlayer>(m_options); }

private:
    MpvPlayer::Options m_options;
};
