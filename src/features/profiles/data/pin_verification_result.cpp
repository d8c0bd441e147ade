#include "features/profiles/data/pin_verification_result.h"

const PinVerificationResult PinVerificationResult::succeeded{true, std::nullopt};
