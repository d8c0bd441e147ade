#pragma once

#include <QSize>
#include <QSizeF>
#include <optional>

// How many device pixels a picture is decoded to for one side shown `logical` pixels
// long on a screen of `devicePixelRatio`: rounded, held to 1 ... 2048; none when the
// side is unknown (absent, infinite, not a number or not positive).
std::optional<int> decodeCacheDimension(std::optional<double> logical, double devicePixelRatio);

// The decode box of a picture shown in `logical` (either side may be unknown: 0 or less).
// A side that is unknown is -1 in the result.
QSize decodeBox(QSizeF logical, double devicePixelRatio);
