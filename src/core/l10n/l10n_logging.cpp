/*
 * Log category shared by the localization code to report lookup and loading problems.
 */
#include "core/l10n/l10n_logging.h"

Q_LOGGING_CATEGORY(lcL10n, "tavrin.l10n")
