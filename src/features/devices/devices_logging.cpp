/*
 * Defines the logging category handed to the page's detached tasks.
 */
#include "features/devices/devices_logging.h"

Q_LOGGING_CATEGORY(lcDevices, "tavrin.devices")
