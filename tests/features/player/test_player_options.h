#pragma once

#include "features/player/data/mpv_player.h"

// libmpv as the tests run it: no audio device, no hardware decoding.
inline MpvPlayer::Options testPlayerOptions(MpvPlayer::VideoOutput video)
{
    MpvPlayer::Options options;
    options.video = video;
    options.audio = false;
    options.hardwareDecoding = false;
    return options;
}
