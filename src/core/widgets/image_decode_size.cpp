/*
 * Converts shown lengths to device pixels, one side at a time, so a box may have one known side
 * and one of -1.
 */
#include "core/widgets/image_decode_size.h"

#include <cmath>

namespace {

constexpr int maxDecodedSide = 2048;

} // namespace

std::optional<int> decodeCacheDimension(std::optional<double> logical, double devicePixelRatio)
{
    if (!logical || !std::isfinite(*logical) || *logical <= 0) {
        return std::nullopt;
    }
    const double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // 1500 at ratio 2 gives 3000, held to 2048; 0.2 at ratio 1 rounds to 0 and is raised to 1.
    const long pixels = std::lround(*logical * ratio);
    return static_cast<int>(std::clamp<long>(pixels, 1, maxDecodedSide));
}

QSize decodeBox(QSizeF logical, double devicePixelRatio)
{
    return QSize(decodeCacheDimension(logical.width(), devicePixelRatio).value_or(-1),
        decodeCacheDimension(logical.height(), devicePixelRatio).value_or(-1));
}
