/*
 * Turns an optional avatar key into one row of a fixed table and picks a readable ink for any
 * circle colour. A key passes through a pattern, a number conversion and a range check before it
 * indexes the table, and a failure at any of these steps gives an empty result. The ink choice is
 * independent of the table: it weighs the linearised channels of the colour and compares the sum
 * with one threshold.
 */
#include "features/profiles/presentation/profile_avatar.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const QColor darkInk(0x05, 0x0D, 0x22);
const QColor creamInk(0xFD, 0xF6, 0xE7);

// The sRGB channel linearised as the WCAG luminance formula wants it.
double linearChannel(double channel)
{
    // The power curve applies to gamma-encoded values from 0 to 1, which is why the callers pass
    // redF() and its siblings and not the 0 to 255 channels.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF())
        + 0.0722 * linearChannel(colour.blueF());
}

} // namespace

const std::array<LocalAvatar, 12>& localAvatars()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // order is part of the key format: moving a row changes the avatar that an existing key shows.
    static const std::array<LocalAvatar, 12> avatars{
        LocalAvatar{QColor(0xFF, 0xC8, 0x32), QStringLiteral("person")},
        LocalAvatar{QColor(0xFF, 0xDF, 0x7A), QStringLiteral("face")},
        LocalAvatar{QColor(0xFF, 0xB8, 0x00), QStringLiteral("sentiment_satisfied")},
        LocalAvatar{QColor(0xFF, 0x91, 0x30), QStringLiteral("emoji_emotions")},
        LocalAvatar{QColor(0xFF, 0x7A, 0x18), QStringLiteral("psychology")},
        LocalAvatar{QColor(0xFF, 0xDF, 0x7A), QStringLiteral("rocket_launch")},
        LocalAvatar{QColor(0x16, 0x30, 0x6B), QStringLiteral("star")},
        LocalAvatar{QColor(0x2A, 0x4E, 0x9A), QStringLiteral("favorite")},
        LocalAvatar{QColor(0xB8, 0xA9, 0x8A), QStringLiteral("home")},
        LocalAvatar{QColor(0x8A, 0x7E, 0x66), QStringLiteral("sports_esports")},
        LocalAvatar{QColor(0x46, 0xD3, 0x69), QStringLiteral("movie")},
        LocalAvatar{QColor(0xFF, 0xCC, 0x00), QStringLiteral("sports_soccer")},
    };
    return avatars;
}

std::optional<LocalAvatar> resolveLocalAvatar(const std::optional<QString>& avatarUrl)
{
    static const QRegularExpression key(QStringLiteral("^avatar_([0-9]+)$"));
    if (!avatarUrl) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = key.match(*avatarUrl);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const int row = match.captured(1).toInt(&ok);
    // The pattern admits digit strings of any length, so ok catches a number too large for int,
    // and the range check catches avatar_0 and avatar_13.
    if (!ok || row < 1 || row > static_cast<int>(localAvatars().size())) {
        return std::nullopt;
    }
    return localAvatars()[row - 1];
}

QColor iconOnAvatar(const QColor& colour)
{
    // Worked values: the first avatar's gold FFC832 comes to about 0.63 and gets dark ink, while
    // the orange FF9130 comes to about 0.42 and gets cream.
    return relativeLuminance(colour) > 0.55 ? darkInk : creamInk;
}
