#include "features/settings/settings_logging.h"

Q_LOGGING_CATEGORY(lcSettings, "tavrin.settings")
