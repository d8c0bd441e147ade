#include "core/api/token_refresh_outcome.h"

#include "core/api/api_error.h"

TokenRefreshOutcome refreshOutcomeForFailure(const ApiError& error)
{
    const std::optional<int> status = error.statusCode();
    if (status == 401 || status == 403) {
        return TokenRefreshOutcome::authFailure;
    }
    if (error.isTimeout() || error.kind() == ApiError::Kind::ConnectionError) {
        return TokenRefreshOutcome::transientFailure;
    }
    if (status && *status >= 500) {
        return TokenRefreshOutcome::transientFailure;
    }
    // A 2xx answer whose body did not decode is a reply without the tokens: the cloud did
    // not refuse anything.
    if (status && *status >= 200 && *status < 300) {
        return TokenRefreshOutcome::transientFailure;
    }
    return TokenRefreshOutcome::authFailure;
}
