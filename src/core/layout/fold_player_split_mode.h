#pragma once

#include <QString>

// Whether the player splits its picture and controls across a foldable screen's hinge.
enum class FoldPlayerSplitMode { Auto, On, Off };

// The stored words: "auto", "on", "off". Anything else, in any other spelling, is `Auto`.
inline QString foldPlayerSplitModeWord(FoldPlayerSplitMode mode)
{
    switch (mode) {
    case FoldPlayerSplitMode::On:
        return QStringLiteral("on");
    case FoldPlayerSplitMode::Off:
        return QStringLiteral("off");
    case FoldPlayerSplitMode::Auto:
        break;
    }
    return QStringLiteral("auto");
}

inline FoldPlayerSplitMode foldPlayerSplitModeFromWord(const QString& word)
{
    if (word == QLatin1String("on")) {
        return FoldPlayerSplitMode::On;
    }
    if (word == QLatin1String("off")) {
        return FoldPlayerSplitMode::Off;
    }
    return FoldPlayerSplitMode::Auto;
}
