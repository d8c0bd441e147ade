/*
 * Derives from a profile what its card draws, using only the profile's own fields, so the same
 * profile gives the same look each time. The avatar is settled first: a built-in one supplies
 * colour and icon, otherwise the name's hash picks the colour and an image address may be added.
 * The ink comes last because it depends on the colour chosen. Initials are filled in every case,
 * so they are there when no picture can be shown.
 */
#include "features/profiles/presentation/profile_card_look.h"

#include "core/theme/app_palette.h"
#include "core/utils/poster_display_url.h"
#include "features/profiles/presentation/profile_avatar.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <array>

namespace {

// Two entries repeat, so the gold and the orange come up more often than the pale gold.
const std::array<QRgb, 5> namePalette{
    AppPalette::gold,
    AppPalette::orange,
    AppPalette::orange,
    AppPalette::gold,
    AppPalette::lightGold,
};

// The first user-perceived character, so an accented letter or an emoji stays whole.
QString firstCharacter(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // The finder returns -1 when it has no further boundary; the fallback then takes one UTF-16
    // unit.
    return text.left(end > 0 ? end : 1);
}

} // namespace

QString profileInitials(const QString& name)
{
    // Skipping empty parts makes repeated spaces harmless, so a name of spaces alone leaves no
    // words. Only the space character separates words.
    const QStringList words = name.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return QStringLiteral("?");
    }
    if (words.size() >= 2) {
        return (firstCharacter(words[0]) + firstCharacter(words[1])).toUpper();
    }
    return firstCharacter(words[0]).toUpper();
}

quint32 profileNameHash(const QString& name)
{
    quint32 hash = 0;
    for (const QChar unit : name) {
        // For "Al" this gives 65 * 31 + 108 = 2123, and 2123 % 5 = 3 picks the second gold entry
        // of the palette. An empty name hashes to 0, the first entry.
        hash = hash * 31u + unit.unicode();
    }
    return hash;
}

QColor profileNameColour(const QString& name)
{
    return AppPalette::color(namePalette[profileNameHash(name) % namePalette.size()]);
}

ProfileCardLook ProfileCardLook::of(const Profile& profile)
{
    ProfileCardLook look;
    look.profileId = profile.id;
    look.name = profile.name;
    look.initials = profileInitials(profile.name);
    look.hasPin = profile.hasPin();
    look.isKids = profile.isKids;
    if (const std::optional<LocalAvatar> builtIn = resolveLocalAvatar(profile.avatarUrl)) {
        look.avatarColour = builtIn->colour;
        look.avatarIcon = builtIn->icon;
    } else {
        look.avatarColour = profileNameColour(profile.name);
        if (profile.avatarUrl && !profile.avatarUrl->trimmed().isEmpty()) {
            // When the display conversion yields nothing, the original address is used unchanged.
            look.avatarImageUrl = posterDisplayUrl(profile.avatarUrl).value_or(*profile.avatarUrl);
        }
    }
    look.avatarInk = iconOnAvatar(look.avatarColour);
    return look;
}
