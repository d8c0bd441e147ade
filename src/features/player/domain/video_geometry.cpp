/*
 * Converts fit and alignment choices to and from their stored words and computes the rectangle a
 * picture takes in a frame. Each word table serves both directions through the valueOf and wordOf
 * lookups, so reading and writing use the same words. For the rectangle, pictureRect gets the
 * picture's size from scaledSize and then places it by alignment. The functions depend only on
 * their arguments and the constant tables.
 */
#include "features/player/domain/video_geometry.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The first entry is the answer when nothing matches, so Contain must stay first. Changing a word
// makes choices stored under the old one fall back to Contain.
const std::array<std::pair<VideoGeometry::Fit, QLatin1String>, 6> kFitWords{{
    {VideoGeometry::Fit::Contain, QLatin1String("contain")},
    {VideoGeometry::Fit::Cover, QLatin1String("cover")},
    {VideoGeometry::Fit::Fill, QLatin1String("fill")},
    {VideoGeometry::Fit::FitWidth, QLatin1String("fitWidth")},
    {VideoGeometry::Fit::FitHeight, QLatin1String("fitHeight")},
    {VideoGeometry::Fit::ScaleDown, QLatin1String("scaleDown")},
}};

// Center must stay first, as it is the answer for an unknown word.
const std::array<std::pair<VideoGeometry::Alignment, QLatin1String>, 5> kAlignmentWords{{
    {VideoGeometry::Alignment::Center, QLatin1String("center")},
    {VideoGeometry::Alignment::Top, QLatin1String("top")},
    {VideoGeometry::Alignment::Bottom, QLatin1String("bottom")},
    {VideoGeometry::Alignment::Left, QLatin1String("left")},
    {VideoGeometry::Alignment::Right, QLatin1String("right")},
}};

// The match is exact and case-sensitive: "Cover" with a capital falls through to the first value.
template <typename Value, std::size_t N>
Value valueOf(const std::array<std::pair<Value, QLatin1String>, N>& words, const QString& word)
{
    for (const auto& [value, text] : words) {
        if (word == text) {
            return value;
        }
    }
    return words.front().first;
}

template <typename Value, std::size_t N>
QString wordOf(const std::array<std::pair<Value, QLatin1String>, N>& words, Value value)
{
    for (const auto& [candidate, text] : words) {
        if (candidate == value) {
            return text;
        }
    }
    // Reached only for a value without an entry, such as an enumerator added without its word.
    return words.front().second;
}

// The picture's scale on each axis for that fit.
QSizeF scaledSize(const QSizeF& frame, const QSizeF& video, VideoGeometry::Fit fit)
{
    // Both divisions need a positive picture size, which pictureRect checks before calling. A 1920
    // by 800 picture in a 1280 by 720 frame gives about 0.667 and 0.9.
    const double toWidth = frame.width() / video.width();
    const double toHeight = frame.height() / video.height();
    double scale = 1.0;
    switch (fit) {
    case VideoGeometry::Fit::Fill:
        return frame;
    case VideoGeometry::Fit::Contain:
        // The smaller scale keeps the whole picture inside the frame: in that example about 1280
        // by 533.
        scale = std::min(toWidth, toHeight);
        break;
    case VideoGeometry::Fit::Cover:
        // The larger scale leaves no gap, and the other axis may overflow: in that example 1728 by
        // 720.
        scale = std::max(toWidth, toHeight);
        break;
    case VideoGeometry::Fit::FitWidth:
        scale = toWidth;
        break;
    case VideoGeometry::Fit::FitHeight:
        scale = toHeight;
        break;
    case VideoGeometry::Fit::ScaleDown:
        // The 1.0 keeps a picture that already fits at its own size; a larger one shrinks as with
        // Contain.
        scale = std::min({toWidth, toHeight, 1.0});
        break;
    }
    return video * scale;
}

} // namespace

VideoGeometry::Fit VideoGeometry::fitFromStorageKey(const QString& word)
{
    return valueOf(kFitWords, word);
}

VideoGeometry::Alignment VideoGeometry::alignmentFromStorageKey(const QString& word)
{
    return valueOf(kAlignmentWords, word);
}

QString VideoGeometry::storageKeyForFit(Fit fit)
{
    return wordOf(kFitWords, fit);
}

QString VideoGeometry::storageKeyForAlignment(Alignment alignment)
{
    return wordOf(kAlignmentWords, alignment);
}

QRectF VideoGeometry::pictureRect(const QRectF& frame, const QSizeF& video, Fit fit, Alignment alignment)
{
    if (video.width() <= 0 || video.height() <= 0 || frame.isEmpty()) {
        return frame;
    }
    const QSizeF size = scaledSize(frame.size(), video, fit);
    // Each alignment pins one axis to an edge and centres the other.
    double x = frame.x() + (frame.width() - size.width()) / 2;
    // The offset is negative for a picture taller than the frame, which then overhangs evenly: a
    // height of 1280 in 720 starts 280 above the frame.
    double y = frame.y() + (frame.height() - size.height()) / 2;
    switch (alignment) {
    case Alignment::Center:
        break;
    case Alignment::Top:
        y = frame.y();
        break;
    case Alignment::Bottom:
        // QRectF::bottom is exactly y plus height, unlike QRect::bottom, so the lower edges meet
        // without a correction.
        y = frame.bottom() - size.height();
        break;
    case Alignment::Left:
        x = frame.x();
        break;
    case Alignment::Right:
        x = frame.right() - size.width();
        break;
    }
    return {x, y, size.width(), size.height()};
}
