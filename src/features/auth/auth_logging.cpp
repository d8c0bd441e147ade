/*
 * Defines the account code's logging category, filtered under the name "tavrin.auth".
 */
#include "features/auth/auth_logging.h"

Q_LOGGING_CATEGORY(lcAuth, "tavrin.auth")
