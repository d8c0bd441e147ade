/*
 * Defines the logging category used by the pairing controllers.
 */
#include "features/pairing/pairing_logging.h"

Q_LOGGING_CATEGORY(lcPairing, "tavrin.pairing")
