/*
 * Defines the logging category that the details code reports under.
 */
#include "features/details/details_logging.h"

Q_LOGGING_CATEGORY(lcDetails, "tavrin.details")
