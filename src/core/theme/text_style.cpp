/*
 * Turns a style into a QFont and derives altered copies, leaving the original untouched.
 */
#include "core/theme/text_style.h"

#include <cmath>

QFont TextStyle::font() const
{
    QFont font;
    // QFont takes whole pixels, so a size of 13.5 becomes 14, while lineHeight() still multiplies
    // the unrounded 13.5.
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    font.setWordSpacing(0);
    return font;
}

TextStyle TextStyle::withColor(const QColor& other) const
{
    TextStyle style = *this;
    style.color = other;
    return style;
}

TextStyle TextStyle::withWeight(int other) const
{
    TextStyle style = *this;
    style.weight = other;
    return style;
}

TextStyle TextStyle::withSize(double other) const
{
    TextStyle style = *this;
    style.size = other;
    return style;
}
