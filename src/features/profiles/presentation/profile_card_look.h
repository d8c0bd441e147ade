#pragma once

#include "features/profiles/data/profile.h"

#include <QColor>
#include <QString>

// What a profile card draws for one profile, the same in every layout: the avatar
// circle's colour and content (a built-in avatar's icon, an image, or the initials),
// the ink on that circle, the lock badge and the Kids pill.
struct ProfileCardLook {
    QString profileId;
    QString name;
    QString initials;
    QColor avatarColour;
    QColor avatarInk;
    // The built-in avatar's icon name; empty when the profile has none.
    QString avatarIcon;
    // The picture to load; empty for a built-in avatar or no avatar. The initials stand
    // in while it loads and when it fails.
    QString avatarImageUrl;
    bool hasPin = false;
    bool isKids = false;

    static ProfileCardLook of(const Profile& profile);

    bool operator==(const ProfileCardLook&) const = default;
};

// The first letters of the first two words, or the first letter of a one-word name,
// upper-cased; "?" for a name without letters.
QString profileInitials(const QString& name);

// A hash of the name's UTF-16 text that every run and every layout agree on. Unsigned,
// so it wraps instead of overflowing and needs no absolute value.
quint32 profileNameHash(const QString& name);

// The colour of a profile without a built-in avatar, chosen by its name's hash.
QColor profileNameColour(const QString& name);
