/*
 * Defines the logging category that playback messages are filtered by.
 */
#include "features/player/domain/playback_log.h"

Q_LOGGING_CATEGORY(lcPlayback, "tavrin.playback")
