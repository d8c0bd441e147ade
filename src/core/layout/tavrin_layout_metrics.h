#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The size table every screen takes its poster widths, paddings, gaps and title
// sizes from, in logical pixels. Three constant tiers follow the window width; in
// the TV layout the large tier is scaled to the screen so the ten-foot layout fills
// a television at any resolution.
//
// Views read the set of their window through the `TavrinLayoutMetrics` singleton
// (`TavrinLayoutMetrics.current.posterWidth`); the grid helpers are methods of the
// set so that a binding calling them re-evaluates when the set changes.
struct TavrinLayoutMetrics {
    Q_GADGET
    QML_VALUE_TYPE(layoutMetrics)
    QML_UNCREATABLE("read TavrinLayoutMetrics.current")
    Q_PROPERTY(Tier tier MEMBER tier)
    Q_PROPERTY(bool tv MEMBER tv)
    Q_PROPERTY(double posterWidth MEMBER posterWidth)
    Q_PROPERTY(double channelCardWidth MEMBER channelCardWidth)
    Q_PROPERTY(double posterRadius MEMBER posterRadius)
    Q_PROPERTY(double channelRadius MEMBER channelRadius)
    Q_PROPERTY(double overlayPaddingH MEMBER overlayPaddingH)
    Q_PROPERTY(double overlayPaddingTop MEMBER overlayPaddingTop)
    Q_PROPERTY(double overlayPaddingBottom MEMBER overlayPaddingBottom)
    Q_PROPERTY(double overlayTitleSize MEMBER overlayTitleSize)
    Q_PROPERTY(double metaFontSize MEMBER metaFontSize)
    Q_PROPERTY(double railGap MEMBER railGap)
    Q_PROPERTY(double railTitleSize MEMBER railTitleSize)
    Q_PROPERTY(double brandSize MEMBER brandSize)
    Q_PROPERTY(double railCardWidth MEMBER railCardWidth)
    Q_PROPERTY(double railSpacing MEMBER railSpacing)
    Q_PROPERTY(double catalogCardMinWidth MEMBER catalogCardMinWidth)
    Q_PROPERTY(double catalogCardMaxWidth MEMBER catalogCardMaxWidth)
    Q_PROPERTY(double gridGap MEMBER gridGap)
    Q_PROPERTY(double gridPadding MEMBER gridPadding)
    Q_PROPERTY(double channelTileMinWidth MEMBER channelTileMinWidth)
    Q_PROPERTY(double channelTileMaxWidth MEMBER channelTileMaxWidth)
    Q_PROPERTY(double sidebarWidth MEMBER sidebarWidth)
    Q_PROPERTY(double pageTitleSize MEMBER pageTitleSize)
    Q_PROPERTY(double sectionSpacing MEMBER sectionSpacing)
    Q_PROPERTY(double tvBodySize MEMBER tvBodySize)
    Q_PROPERTY(double heroTitleSize MEMBER heroTitleSize)
    Q_PROPERTY(double heroHeight MEMBER heroHeight)
    Q_PROPERTY(double pagePadding MEMBER pagePadding)
    Q_PROPERTY(double codeDigitsSize MEMBER codeDigitsSize)
    Q_PROPERTY(double heroPosterH READ heroPosterH)

public:
    enum class Tier { Large, Medium, Compact };
    Q_ENUM(Tier)

    Tier tier = Tier::Compact;
    // The set was made for the TV layout: the grid helpers use the TV column limits.
    bool tv = false;

    double posterWidth = 0;
    double channelCardWidth = 0;
    double posterRadius = 0;
    double channelRadius = 0;
    double overlayPaddingH = 0;
    double overlayPaddingTop = 0;
    double overlayPaddingBottom = 0;
    double overlayTitleSize = 0;
    double metaFontSize = 0;
    double railGap = 0;
    double railTitleSize = 0;
    double brandSize = 0;
    double railCardWidth = 0;
    double railSpacing = 0;
    double catalogCardMinWidth = 0;
    double catalogCardMaxWidth = 0;
    double gridGap = 0;
    double gridPadding = 0;
    double channelTileMinWidth = 0;
    double channelTileMaxWidth = 0;
    double sidebarWidth = 0;
    double pageTitleSize = 0;
    double sectionSpacing = 0;
    double tvBodySize = 0;
    double heroTitleSize = 0;
    double heroHeight = 0;
    double pagePadding = 0;
    // A short code read from across the room (a pairing code), in large figures.
    double codeDigitsSize = 0;

    static const TavrinLayoutMetrics& large();
    static const TavrinLayoutMetrics& medium();
    static const TavrinLayoutMetrics& compact();

    // The set for a window of `width` x `height` logical pixels in the given layout.
    static TavrinLayoutMetrics of(double width, double height, bool isTv);
    // How much of a 1920 x 1080 television the window covers, held to 0.52 ... 1.
    static double tvViewportScale(double width, double height);

    // Every size times `factor`, rounded to whole pixels, with the maximum widths kept
    // at least at their minimums and the sidebar kept usable.
    TavrinLayoutMetrics scaled(double factor) const;

    double heroPosterH() const { return posterWidth * 1.25 * 1.5; }
    // The gap above a page's first row: a TV screen at least 600 high can spare more.
    Q_INVOKABLE double pageTopGap(double windowHeight) const { return tv && windowHeight >= 600 ? 16 : 8; }

    // `value` held between two bounds given in either order.
    Q_INVOKABLE static double clampBetween(double value, double a, double b);
    Q_INVOKABLE static int clampBetweenInt(int value, int a, int b);

    // Poster columns that fit `width`, for cards of the smallest catalogue width or of `cardWidth`.
    Q_INVOKABLE int catalogPosterColumnCount(double width) const;
    Q_INVOKABLE int catalogPosterColumnCount(double width, double cardWidth) const;
    Q_INVOKABLE int channelGridColumns(double width) const;
    Q_INVOKABLE double catalogGridCardWidthForPanel(int columns, double panelWidth) const;

    friend bool operator==(const TavrinLayoutMetrics&, const TavrinLayoutMetrics&) = default;
};
