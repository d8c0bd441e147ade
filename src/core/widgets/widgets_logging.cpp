/*
 * Defines the widgets' logging category, filtered under the name "tavrin.widgets".
 */
#include "core/widgets/widgets_logging.h"

Q_LOGGING_CATEGORY(lcWidgets, "tavrin.widgets")
