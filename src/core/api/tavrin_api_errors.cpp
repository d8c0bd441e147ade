/*
 * Requires status and code together, so any other 403 gives false.
 */
#include "core/api/tavrin_api_errors.h"

#include "core/api/api_error.h"

bool isKidsContentBlocked(const ApiError& error)
{
    return error.statusCode() == 403 && error.errorCode() == QLatin1String("KIDS_CONTENT_BLOCKED");
}
