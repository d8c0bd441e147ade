/*
 * Defines the logging category under which the storage code reports keychain failures.
 */
#include "core/storage/storage_logging.h"

Q_LOGGING_CATEGORY(lcStorage, "tavrin.storage")
