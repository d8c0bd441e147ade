/*
 * Defines the logging category that the playlists code writes to.
 */
#include "features/playlists/playlists_logging.h"

Q_LOGGING_CATEGORY(lcPlaylists, "tavrin.playlists")
