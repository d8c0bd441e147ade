#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

// One of the twelve built-in avatars: a coloured circle with an icon of the standard
// icon set, named by the key "avatar_" followed by its row number 1 to 12.
struct LocalAvatar {
    QColor colour;
    QString icon;

    bool operator==(const LocalAvatar&) const = default;
};

// The built-in avatars in picker order: element N-1 is the avatar with key "avatar_N".
const std::array<LocalAvatar, 12>& localAvatars();

// The built-in avatar that `avatarUrl` names ("avatar_7", also "avatar_007"); none for
// a missing value, any other text (an image address) and numbers outside 1 to 12.
std::optional<LocalAvatar> resolveLocalAvatar(const std::optional<QString>& avatarUrl);

// The ink for an icon or text on a circle of `colour`: dark on light colours (WCAG
// relative luminance above 0.55), cream on the others.
QColor iconOnAvatar(const QColor& colour);
