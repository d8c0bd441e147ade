#pragma once

#include "features/player/domain/playback_track.h"

#include <QString>

class AppLocalizations;

// The texts of the player's speed, audio, subtitle and quality menus.
namespace PlayerMenuLabels {

// "Normal" for 1.0, else the shortest decimal with at least one fractional digit and "x": "0.75x", "2.0x".
QString speed(double rate, const AppLocalizations& texts);
// Language, title and codec (upper case), those present, joined by " · "; else "Track {id}".
QString audioTrack(const PlaybackTrack& track, const AppLocalizations& texts);
// Language and title, those present, joined by " · "; else "Track {id}".
QString subtitleTrack(const PlaybackTrack& track, const AppLocalizations& texts);
// The height's class ("1080p (3)", "4K (1)"), else the bitrate ("2500 kbps (2)"), else "Track {id}".
QString videoTrack(const PlaybackTrack& track, const AppLocalizations& texts);

} // namespace PlayerMenuLabels
