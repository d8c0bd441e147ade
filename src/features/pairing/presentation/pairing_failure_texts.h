#pragma once

#include <QString>
#include <exception>

class AppLocalizations;

// The texts a refused pairing request shows. Each page knows a few error codes of
// its own; then comes the cloud's message, then the kind of connection failure,
// then the page's generic text.
namespace PairingFailureTexts {

// A code typed on the TV that the cloud would not claim.
QString claim(const std::exception& failure, const AppLocalizations& texts);
// A TV's code that the cloud would not let this device approve.
QString approve(const std::exception& failure, const AppLocalizations& texts);

} // namespace PairingFailureTexts
