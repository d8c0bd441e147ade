#pragma once

class ApiError;

// The result of renewing the session's tokens.
enum class TokenRefreshOutcome {
    // New tokens are stored.
    success,
    // The renewal could not be carried out now; the session stays as it is.
    transientFailure,
    // The cloud refused the renewal, or there is nothing to renew with: the session is over.
    authFailure,
};

// How a failed renewal request counts: refused (401/403, another 4xx, a bad certificate,
// a cancelled or unclassified failure) or transient (time-outs, no connection, 5xx).
TokenRefreshOutcome refreshOutcomeForFailure(const ApiError& error);
