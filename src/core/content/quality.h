#pragma once

#include <QString>
#include <optional>

// The stream quality labels of the catalogue records.
enum class Quality {
    sd,
    hd,
    fullHd,
    fourK,
    auto_, // "auto" is a C++ keyword
};

// "SD", "HD", "FHD", "4K", "Auto": what a record's JSON form writes and what a
// channel's `quality` value is matched against.
QString qualityLabel(Quality quality);

// The value whose label equals `label` exactly (case-sensitive), if any.
std::optional<Quality> qualityForLabel(QStringView label);

// The diagnostic text form, e.g. "Quality.fullHd".
QString qualityDebugName(Quality quality);
