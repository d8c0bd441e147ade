#pragma once

#include <QString>
#include <optional>

// The address trimmed, with a leading "http://" (lower case only) made "https://";
// no value for an absent or blank address.
std::optional<QString> upgradeInsecureMediaUrl(const std::optional<QString>& url);

// The only way image views turn an artwork address into what they load, so
// plain-http artwork is always fetched over https.
std::optional<QString> posterDisplayUrl(const std::optional<QString>& url);
