#pragma once

#include <QObject>
#include <QtQmlIntegration>

// The sizes of the player's controls in logical pixels, one set per kind of player:
// the TV layout (reached from across a room), the phone's touch controls (large
// transport in the middle of the picture) and the pointer controls of wide windows.
// A size that every kind shares is set here; the deck of a hinged device held half open
// shows on a phone only, so its sizes are the same in every set.
struct PlayerChromeSizes {
    Q_GADGET
    QML_VALUE_TYPE(playerChromeSizes)
    QML_UNCREATABLE("read TavrinPlayerChrome.sizes(...)")
    Q_PROPERTY(double margin MEMBER margin CONSTANT)
    Q_PROPERTY(double topBarSpacing MEMBER topBarSpacing CONSTANT)
    Q_PROPERTY(double topButtonSize MEMBER topButtonSize CONSTANT)
    Q_PROPERTY(double backIconSize MEMBER backIconSize CONSTANT)
    Q_PROPERTY(double settingsIconSize MEMBER settingsIconSize CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double seekHintSize MEMBER seekHintSize CONSTANT)
    Q_PROPERTY(double dockPaddingH MEMBER dockPaddingH CONSTANT)
    Q_PROPERTY(double dockPaddingV MEMBER dockPaddingV CONSTANT)
    Q_PROPERTY(double dockSpacing MEMBER dockSpacing CONSTANT)
    Q_PROPERTY(double episodeButtonSize MEMBER episodeButtonSize CONSTANT)
    Q_PROPERTY(double episodeIconSize MEMBER episodeIconSize CONSTANT)
    Q_PROPERTY(double skipLongSize MEMBER skipLongSize CONSTANT)
    Q_PROPERTY(double skipLongIconSize MEMBER skipLongIconSize CONSTANT)
    Q_PROPERTY(double skipShortSize MEMBER skipShortSize CONSTANT)
    Q_PROPERTY(double skipShortIconSize MEMBER skipShortIconSize CONSTANT)
    Q_PROPERTY(double playPauseSize MEMBER playPauseSize CONSTANT)
    Q_PROPERTY(double bottomSpacing MEMBER bottomSpacing CONSTANT)
    Q_PROPERTY(double seekBarHeight MEMBER seekBarHeight CONSTANT)
    Q_PROPERTY(double seekTrackHeight MEMBER seekTrackHeight CONSTANT)
    Q_PROPERTY(double seekTrackActiveHeight MEMBER seekTrackActiveHeight CONSTANT)
    Q_PROPERTY(double seekHandleSize MEMBER seekHandleSize CONSTANT)
    Q_PROPERTY(double bottomRowSpacing MEMBER bottomRowSpacing CONSTANT)
    Q_PROPERTY(double timeLeadingGap MEMBER timeLeadingGap CONSTANT)
    Q_PROPERTY(double barButtonSize MEMBER barButtonSize CONSTANT)
    Q_PROPERTY(double barIconRatio MEMBER barIconRatio CONSTANT)
    Q_PROPERTY(double foldMarginH MEMBER foldMarginH CONSTANT)
    Q_PROPERTY(double foldMarginTop MEMBER foldMarginTop CONSTANT)
    Q_PROPERTY(double foldMarginBottom MEMBER foldMarginBottom CONSTANT)
    Q_PROPERTY(double foldRowSpacing MEMBER foldRowSpacing CONSTANT)
    Q_PROPERTY(double foldButtonSize MEMBER foldButtonSize CONSTANT)
    Q_PROPERTY(double foldButtonIconSize MEMBER foldButtonIconSize CONSTANT)
    Q_PROPERTY(double foldTitleSize MEMBER foldTitleSize CONSTANT)
    Q_PROPERTY(double foldSeekGap MEMBER foldSeekGap CONSTANT)
    Q_PROPERTY(double foldTimeGap MEMBER foldTimeGap CONSTANT)
    Q_PROPERTY(double foldDockGap MEMBER foldDockGap CONSTANT)
    Q_PROPERTY(double foldDockPaddingH MEMBER foldDockPaddingH CONSTANT)
    Q_PROPERTY(double foldDockPaddingV MEMBER foldDockPaddingV CONSTANT)
    Q_PROPERTY(double foldEpisodeSize MEMBER foldEpisodeSize CONSTANT)
    Q_PROPERTY(double foldSkipSize MEMBER foldSkipSize CONSTANT)
    Q_PROPERTY(double foldTransportIconSize MEMBER foldTransportIconSize CONSTANT)
    Q_PROPERTY(double foldPlayPauseSize MEMBER foldPlayPauseSize CONSTANT)

public:
    // Between the controls and the edges of the picture.
    double margin = 0;
    // The top bar: back, title (with the TV seek hint under it) and video settings.
    double topBarSpacing = 0;
    double topButtonSize = 0;
    double backIconSize = 0;
    double settingsIconSize = 0;
    double titleSize = 0;
    double seekHintSize = 12;
    // The transport: episode buttons, skips by 30 and 10 seconds, play/pause.
    double dockPaddingH = 0;
    double dockPaddingV = 0;
    double dockSpacing = 0;
    double episodeButtonSize = 0;
    double episodeIconSize = 0;
    double skipLongSize = 0;
    double skipLongIconSize = 0;
    double skipShortSize = 0;
    double skipShortIconSize = 0;
    double playPauseSize = 0;
    // The bottom bar: the seek bar over a row of time, volume, menus and buttons.
    double bottomSpacing = 0;
    double seekBarHeight = 36;
    double seekTrackHeight = 0;
    // While the pointer is over the seek bar or drags it.
    double seekTrackActiveHeight = 5.6;
    double seekHandleSize = 0;
    double bottomRowSpacing = 0;
    // Before the time, unless the transport is elsewhere.
    double timeLeadingGap = 0;
    double barButtonSize = 0;
    // A bar button's glyph as a share of the button.
    double barIconRatio = 0.55;

    // The hinged device's deck.
    double foldMarginH = 12;
    double foldMarginTop = 8;
    double foldMarginBottom = 12;
    double foldRowSpacing = 8;
    double foldButtonSize = 40;
    double foldButtonIconSize = 22;
    double foldTitleSize = 16;
    double foldSeekGap = 8;
    double foldTimeGap = 4;
    double foldDockGap = 8;
    double foldDockPaddingH = 16;
    double foldDockPaddingV = 10;
    double foldEpisodeSize = 44;
    double foldSkipSize = 48;
    double foldTransportIconSize = 26;
    double foldPlayPauseSize = 64;

    static const PlayerChromeSizes& tv();
    static const PlayerChromeSizes& touch();
    static const PlayerChromeSizes& pointer();

    friend bool operator==(const PlayerChromeSizes&, const PlayerChromeSizes&) = default;
};
