/*
 * Defines the logging category that TvMode writes its warnings to.
 */
#include "core/tv/tv_logging.h"

Q_LOGGING_CATEGORY(lcTv, "tavrin.tv")
