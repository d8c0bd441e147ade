/*
 * Defines the logging category under which the onboarding controllers start tasks.
 */
#include "features/onboarding/onboarding_logging.h"

Q_LOGGING_CATEGORY(lcOnboarding, "tavrin.onboarding")
