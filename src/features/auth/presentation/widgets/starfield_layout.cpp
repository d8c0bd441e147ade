/*
 * Scatters the stars by scaling numbers from a freshly seeded generator to the given size. Since
 * each call starts the sequence again, a resize keeps every star's relative place, radius and
 * opacity.
 */
#include "features/auth/presentation/widgets/starfield_layout.h"

#include <random>

namespace {

constexpr std::mt19937::result_type seed = 1337;

// Uniform in [0, 1) from the raw generator output, so the field does not depend on a
// standard library's distributions.
class UnitSource {
public:
    // The divisor is 2^32, one more than the generator's largest output, so the result never
    // reaches 1.
    qreal next() { return qreal(m_engine()) / 4294967296.0; }

private:
    std::mt19937 m_engine{seed};
};

} // namespace

QList<StarfieldLayout::Star> StarfieldLayout::stars(const QSizeF& size)
{
    UnitSource u;
    QList<Star> field;
    field.reserve(creamCount + goldCount);
    for (int i = 0; i < creamCount; ++i) {
        // The order of the draws (x, y, radius, opacity) is part of the picture: adding or moving
        // one changes every star after it.
        const qreal x = u.next() * size.width();
        const qreal y = u.next() * size.height();
        // Radii run from 0.3 to just under 1.7, opacities from 0.15 to just under 0.6.
        const qreal radius = 0.3 + 1.4 * u.next();
        const qreal opacity = 0.15 + 0.45 * u.next();
        field.append(Star{{x, y}, radius, opacity, false});
    }
    // The gold stars continue the same sequence, so changing creamCount moves them too.
    for (int i = 0; i < goldCount; ++i) {
        const qreal x = u.next() * size.width();
        const qreal y = u.next() * 0.6 * size.height();
        field.append(Star{{x, y}, 1.6, 0.85, true});
    }
    return field;
}
