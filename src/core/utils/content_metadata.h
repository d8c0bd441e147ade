#pragma once

#include <QString>
#include <optional>

// A running time as the cards show it: "45s", "1m", "2h", "1h 1m"; seconds are
// dropped once minutes or hours are shown. No value, zero or less give "".
QString formatRuntimeCompact(std::optional<qint64> seconds);
