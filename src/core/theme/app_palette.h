#pragma once

#include <QColor>
#include <QRgb>

// The colours of the one dark theme: a navy ground, gold accent and cream text.
struct AppPalette {
    static constexpr QRgb navy = 0xFF050D22; // page background, bars, text on gold
    static constexpr QRgb surface = 0xFF0A1A3C; // cards, dialogs, sheets, inputs, chips
    static constexpr QRgb surfaceRaised = 0xFF0F2556; // selected tiles, snack bars, inactive tracks
    static constexpr QRgb gold = 0xFFFFC832; // the accent: primary actions, focus, selection
    static constexpr QRgb primaryContainer = 0xFFFFB800;
    static constexpr QRgb orange = 0xFFFF9130; // secondary and tertiary accent
    static constexpr QRgb cream = 0xFFFDF6E7; // primary text and icons
    static constexpr QRgb mutedGold = 0xFFB8A98A; // secondary and body text
    static constexpr QRgb dim = 0xFF8A7E66; // hints, captions, unselected items
    static constexpr QRgb outline = 0xFF1F3D85; // outlines and resting input borders
    static constexpr QRgb outlineVariant = 0xFF2A4E9A;
    static constexpr QRgb divider = 0xFF16306B;
    static constexpr QRgb red = 0xFFFF5B4A; // errors and destructive actions
    static constexpr QRgb green = 0xFF46D369; // a check that passed
    static constexpr QRgb deepNavy = 0xFF030816; // the darkest ground, under glows and shadows
    static constexpr QRgb shadow = 0x40030816;
    static constexpr QRgb disabledButtonText = 0xFF4D4538;
    static constexpr QRgb lightGold = 0xFFFFDF7A; // top of the primary gradient

    // `rgb` with its alpha set to `opacity` (0 ... 1) of full, rounded to 8 bits.
    static QColor withOpacity(QRgb rgb, double opacity)
    {
        return QColor::fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb), qRound(255.0 * opacity));
    }
    static QColor color(QRgb rgb) { return QColor::fromRgba(rgb); }
};
