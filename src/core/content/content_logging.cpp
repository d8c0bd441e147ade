/*
 * Defines the logging category that the content code's diagnostics go to.
 */
#include "core/content/content_logging.h"

Q_LOGGING_CATEGORY(lcContent, "tavrin.content")
