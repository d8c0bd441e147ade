#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

// Where the sign-in page's stars lie for a given size: the same field on every paint,
// drawn from a generator with a fixed seed. First 90 cream stars of varied size and
// brightness over the whole area, then 7 larger gold ones in its upper 60 %.
class StarfieldLayout {
public:
    struct Star {
        QPointF center;
        qreal radius = 0;
        qreal opacity = 0;
        bool gold = false;
        bool operator==(const Star&) const = default;
    };

    static constexpr int creamCount = 90;
    static constexpr int goldCount = 7;

    static QList<Star> stars(const QSizeF& size);
};
