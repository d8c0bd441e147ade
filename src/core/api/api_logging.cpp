/*
 * Defines the log category that renewal and retry messages go to.
 */
#include "core/api/api_logging.h"

Q_LOGGING_CATEGORY(lcApi, "tavrin.api")
