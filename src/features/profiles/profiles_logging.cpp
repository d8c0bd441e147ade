/*
 * Defines the profile logging category, which Qt filter rules match by name.
 */
#include "features/profiles/profiles_logging.h"

Q_LOGGING_CATEGORY(lcProfiles, "tavrin.profiles")
