/*
 * Holds the colours, sizes and text styles that QML reads from one theme object per engine. The
 * fixed values are members filled by their initialisers from AppPalette, AppTypography or plain
 * numbers, and exposed as CONSTANT properties, so QML is never told of a change to them. Three
 * values depend on the TV layout instead: their getters ask the TvMode at each read, and one
 * shared signal tells QML to read them again. A new fixed value needs both a member with its
 * initialiser and a Q_PROPERTY line that names it.
 */
#pragma once

#include "core/theme/app_palette.h"
#include "core/theme/app_typography.h"
#include "core/theme/text_style.h"
#include "core/tv/tv_mode.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Only pointers to the two engine classes appear in this header, so declaring their names is
// enough and the full QML headers stay out of it.
class QJSEngine;
class QQmlEngine;

// The one look of the application: a dark navy theme with a gold accent and cream
// text, and the looks of its components, readable from QML as `AppTheme`. In the TV
// layout the focus colour and the outlined-button border follow the remote-control
// focus theme: gold at 35 % and a 2-pixel gold border.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Palette
    Q_PROPERTY(QColor navy MEMBER m_navy CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor surfaceRaised MEMBER m_surfaceRaised CONSTANT)
    Q_PROPERTY(QColor gold MEMBER m_gold CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER m_primaryContainer CONSTANT)
    Q_PROPERTY(QColor orange MEMBER m_orange CONSTANT)
    Q_PROPERTY(QColor cream MEMBER m_cream CONSTANT)
    Q_PROPERTY(QColor mutedGold MEMBER m_mutedGold CONSTANT)
    Q_PROPERTY(QColor dim MEMBER m_dim CONSTANT)
    Q_PROPERTY(QColor outline MEMBER m_outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER m_outlineVariant CONSTANT)
    Q_PROPERTY(QColor divider MEMBER m_divider CONSTANT)
    Q_PROPERTY(QColor red MEMBER m_red CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER m_shadow CONSTANT)
    Q_PROPERTY(QColor lightGold MEMBER m_lightGold CONSTANT)
    Q_PROPERTY(QColor deepNavy MEMBER m_deepNavy CONSTANT)
    // App bar
    Q_PROPERTY(QColor appBarBackground MEMBER m_appBarBackground CONSTANT)
    Q_PROPERTY(QColor appBarForeground MEMBER m_appBarForeground CONSTANT)
    Q_PROPERTY(double appBarIconSize MEMBER m_appBarIconSize CONSTANT)
    Q_PROPERTY(double appBarElevation MEMBER m_appBarElevation CONSTANT)
    Q_PROPERTY(double appBarScrolledUnderElevation MEMBER m_appBarScrolledUnderElevation CONSTANT)
    Q_PROPERTY(bool appBarCenterTitle MEMBER m_appBarCenterTitle CONSTANT)
    Q_PROPERTY(TextStyle appBarTitleStyle MEMBER m_appBarTitleStyle CONSTANT)
    // Phone bottom navigation bar
    Q_PROPERTY(QColor bottomNavBackground MEMBER m_bottomNavBackground CONSTANT)
    Q_PROPERTY(double bottomNavElevation MEMBER m_bottomNavElevation CONSTANT)
    Q_PROPERTY(QColor bottomNavSelectedColor MEMBER m_bottomNavSelectedColor CONSTANT)
    Q_PROPERTY(QColor bottomNavUnselectedColor MEMBER m_bottomNavUnselectedColor CONSTANT)
    Q_PROPERTY(TextStyle bottomNavSelectedLabelStyle MEMBER m_bottomNavSelectedLabelStyle CONSTANT)
    Q_PROPERTY(TextStyle bottomNavUnselectedLabelStyle MEMBER m_bottomNavUnselectedLabelStyle CONSTANT)
    // Navigation bar
    Q_PROPERTY(double navBarHeight MEMBER m_navBarHeight CONSTANT)
    Q_PROPERTY(QColor navBarBackground MEMBER m_navBarBackground CONSTANT)
    Q_PROPERTY(double navBarElevation MEMBER m_navBarElevation CONSTANT)
    Q_PROPERTY(QColor navBarIndicatorColor MEMBER m_navBarIndicatorColor CONSTANT)
    Q_PROPERTY(double navBarIconSize MEMBER m_navBarIconSize CONSTANT)
    Q_PROPERTY(QColor navBarSelectedColor MEMBER m_navBarSelectedColor CONSTANT)
    Q_PROPERTY(QColor navBarUnselectedColor MEMBER m_navBarUnselectedColor CONSTANT)
    Q_PROPERTY(TextStyle navBarLabelStyle MEMBER m_navBarLabelStyle CONSTANT)
    // Cards
    Q_PROPERTY(QColor cardColor MEMBER m_cardColor CONSTANT)
    Q_PROPERTY(double cardElevation MEMBER m_cardElevation CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER m_cardRadius CONSTANT)
    Q_PROPERTY(double cardMargin MEMBER m_cardMargin CONSTANT)
    Q_PROPERTY(bool cardClipsContent MEMBER m_cardClipsContent CONSTANT)
    // Buttons (filled and outlined share padding, radius and text)
    Q_PROPERTY(double buttonPaddingH MEMBER m_buttonPaddingH CONSTANT)
    Q_PROPERTY(double buttonPaddingV MEMBER m_buttonPaddingV CONSTANT)
    Q_PROPERTY(double buttonRadius MEMBER m_buttonRadius CONSTANT)
    Q_PROPERTY(TextStyle buttonTextStyle MEMBER m_buttonTextStyle CONSTANT)
    Q_PROPERTY(QColor filledButtonBackground MEMBER m_filledButtonBackground CONSTANT)
    Q_PROPERTY(QColor filledButtonForeground MEMBER m_filledButtonForeground CONSTANT)
    Q_PROPERTY(QColor filledButtonDisabledBackground MEMBER m_filledButtonDisabledBackground CONSTANT)
    Q_PROPERTY(QColor filledButtonDisabledForeground MEMBER m_filledButtonDisabledForeground CONSTANT)
    Q_PROPERTY(double filledButtonElevation MEMBER m_filledButtonElevation CONSTANT)
    Q_PROPERTY(QColor outlinedButtonForeground MEMBER m_outlinedButtonForeground CONSTANT)
    Q_PROPERTY(QColor textButtonForeground MEMBER m_textButtonForeground CONSTANT)
    Q_PROPERTY(double textButtonPaddingH MEMBER m_textButtonPaddingH CONSTANT)
    Q_PROPERTY(double textButtonPaddingV MEMBER m_textButtonPaddingV CONSTANT)
    // Input fields
    Q_PROPERTY(QColor inputFillColor MEMBER m_inputFillColor CONSTANT)
    Q_PROPERTY(double inputRadius MEMBER m_inputRadius CONSTANT)
    Q_PROPERTY(double inputPaddingH MEMBER m_inputPaddingH CONSTANT)
    Q_PROPERTY(double inputPaddingV MEMBER m_inputPaddingV CONSTANT)
    // A text field's box, fixed so that no script's line height moves what is below it.
    Q_PROPERTY(double inputHeight MEMBER m_inputHeight CONSTANT)
    Q_PROPERTY(double tvInputHeight MEMBER m_tvInputHeight CONSTANT)
    Q_PROPERTY(QColor inputBorderColor MEMBER m_inputBorderColor CONSTANT)
    Q_PROPERTY(double inputBorderWidth MEMBER m_inputBorderWidth CONSTANT)
    Q_PROPERTY(QColor inputFocusedBorderColor MEMBER m_inputFocusedBorderColor CONSTANT)
    Q_PROPERTY(double inputFocusedBorderWidth MEMBER m_inputFocusedBorderWidth CONSTANT)
    Q_PROPERTY(QColor inputErrorBorderColor MEMBER m_inputErrorBorderColor CONSTANT)
    Q_PROPERTY(double inputErrorBorderWidth MEMBER m_inputErrorBorderWidth CONSTANT)
    Q_PROPERTY(double inputFocusedErrorBorderWidth MEMBER m_inputFocusedErrorBorderWidth CONSTANT)
    Q_PROPERTY(QColor inputIconColor MEMBER m_inputIconColor CONSTANT)
    Q_PROPERTY(TextStyle inputTextStyle MEMBER m_inputTextStyle CONSTANT)
    Q_PROPERTY(TextStyle inputLabelStyle MEMBER m_inputLabelStyle CONSTANT)
    Q_PROPERTY(TextStyle inputHintStyle MEMBER m_inputHintStyle CONSTANT)
    Q_PROPERTY(TextStyle inputErrorStyle MEMBER m_inputErrorStyle CONSTANT)
    // Icons and dividers
    Q_PROPERTY(double iconSize MEMBER m_iconSize CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER m_iconColor CONSTANT)
    Q_PROPERTY(QColor dividerColor MEMBER m_dividerColor CONSTANT)
    Q_PROPERTY(double dividerThickness MEMBER m_dividerThickness CONSTANT)
    // Progress indicators and sliders
    Q_PROPERTY(QColor progressColor MEMBER m_progressColor CONSTANT)
    Q_PROPERTY(QColor progressTrackColor MEMBER m_progressTrackColor CONSTANT)
    Q_PROPERTY(double sliderTrackHeight MEMBER m_sliderTrackHeight CONSTANT)
    Q_PROPERTY(QColor sliderActiveColor MEMBER m_sliderActiveColor CONSTANT)
    Q_PROPERTY(QColor sliderInactiveColor MEMBER m_sliderInactiveColor CONSTANT)
    Q_PROPERTY(QColor sliderThumbColor MEMBER m_sliderThumbColor CONSTANT)
    Q_PROPERTY(double sliderThumbRadius MEMBER m_sliderThumbRadius CONSTANT)
    Q_PROPERTY(QColor sliderOverlayColor MEMBER m_sliderOverlayColor CONSTANT)
    // Switches and check boxes
    Q_PROPERTY(QColor switchThumbOnColor MEMBER m_switchThumbOnColor CONSTANT)
    Q_PROPERTY(QColor switchThumbOffColor MEMBER m_switchThumbOffColor CONSTANT)
    Q_PROPERTY(QColor switchTrackOnColor MEMBER m_switchTrackOnColor CONSTANT)
    Q_PROPERTY(QColor switchTrackOffColor MEMBER m_switchTrackOffColor CONSTANT)
    Q_PROPERTY(QColor checkboxCheckedFill MEMBER m_checkboxCheckedFill CONSTANT)
    Q_PROPERTY(QColor checkboxCheckColor MEMBER m_checkboxCheckColor CONSTANT)
    Q_PROPERTY(double checkboxRadius MEMBER m_checkboxRadius CONSTANT)
    Q_PROPERTY(QColor checkboxBorderColor MEMBER m_checkboxBorderColor CONSTANT)
    Q_PROPERTY(double checkboxBorderWidth MEMBER m_checkboxBorderWidth CONSTANT)
    // Chips
    Q_PROPERTY(QColor chipBackground MEMBER m_chipBackground CONSTANT)
    Q_PROPERTY(QColor chipDisabledBackground MEMBER m_chipDisabledBackground CONSTANT)
    Q_PROPERTY(QColor chipSelectedColor MEMBER m_chipSelectedColor CONSTANT)
    Q_PROPERTY(double chipPaddingH MEMBER m_chipPaddingH CONSTANT)
    Q_PROPERTY(double chipPaddingV MEMBER m_chipPaddingV CONSTANT)
    Q_PROPERTY(double chipRadius MEMBER m_chipRadius CONSTANT)
    Q_PROPERTY(TextStyle chipLabelStyle MEMBER m_chipLabelStyle CONSTANT)
    // Tab bars: an underline as wide as the label
    Q_PROPERTY(QColor tabIndicatorColor MEMBER m_tabIndicatorColor CONSTANT)
    Q_PROPERTY(double tabIndicatorHeight MEMBER m_tabIndicatorHeight CONSTANT)
    Q_PROPERTY(TextStyle tabLabelStyle MEMBER m_tabLabelStyle CONSTANT)
    Q_PROPERTY(QColor tabSelectedColor MEMBER m_tabSelectedColor CONSTANT)
    Q_PROPERTY(QColor tabUnselectedColor MEMBER m_tabUnselectedColor CONSTANT)
    // Dialogs
    Q_PROPERTY(QColor dialogColor MEMBER m_dialogColor CONSTANT)
    Q_PROPERTY(double dialogElevation MEMBER m_dialogElevation CONSTANT)
    Q_PROPERTY(double dialogRadius MEMBER m_dialogRadius CONSTANT)
    Q_PROPERTY(TextStyle dialogTitleStyle MEMBER m_dialogTitleStyle CONSTANT)
    Q_PROPERTY(TextStyle dialogContentStyle MEMBER m_dialogContentStyle CONSTANT)
    // Snack bars (floating)
    Q_PROPERTY(QColor snackBarColor MEMBER m_snackBarColor CONSTANT)
    Q_PROPERTY(QColor snackBarActionColor MEMBER m_snackBarActionColor CONSTANT)
    Q_PROPERTY(TextStyle snackBarContentStyle MEMBER m_snackBarContentStyle CONSTANT)
    Q_PROPERTY(double snackBarRadius MEMBER m_snackBarRadius CONSTANT)
    // Snack bars that report a check that passed or failed
    Q_PROPERTY(QColor snackBarSuccessColor MEMBER m_snackBarSuccessColor CONSTANT)
    Q_PROPERTY(QColor snackBarFailureColor MEMBER m_snackBarFailureColor CONSTANT)
    // Bottom sheets
    Q_PROPERTY(QColor sheetColor MEMBER m_sheetColor CONSTANT)
    Q_PROPERTY(double sheetElevation MEMBER m_sheetElevation CONSTANT)
    Q_PROPERTY(double sheetTopRadius MEMBER m_sheetTopRadius CONSTANT)
    Q_PROPERTY(QColor sheetHandleColor MEMBER m_sheetHandleColor CONSTANT)
    Q_PROPERTY(double sheetHandleWidth MEMBER m_sheetHandleWidth CONSTANT)
    Q_PROPERTY(double sheetHandleHeight MEMBER m_sheetHandleHeight CONSTANT)
    // List tiles
    Q_PROPERTY(double listTileRadius MEMBER m_listTileRadius CONSTANT)
    Q_PROPERTY(QColor listTileIconColor MEMBER m_listTileIconColor CONSTANT)
    Q_PROPERTY(QColor listTileTextColor MEMBER m_listTileTextColor CONSTANT)
    Q_PROPERTY(double listTilePaddingH MEMBER m_listTilePaddingH CONSTANT)
    Q_PROPERTY(double listTilePaddingV MEMBER m_listTilePaddingV CONSTANT)
    Q_PROPERTY(QColor listTileSelectedColor MEMBER m_listTileSelectedColor CONSTANT)
    // Above a tile's action chips when they sit under its content (TV).
    Q_PROPERTY(double listTileActionsGap MEMBER m_listTileActionsGap CONSTANT)
    // Scrollbars
    Q_PROPERTY(double scrollbarThickness MEMBER m_scrollbarThickness CONSTANT)
    Q_PROPERTY(double scrollbarRadius MEMBER m_scrollbarRadius CONSTANT)
    Q_PROPERTY(QColor scrollbarThumbColor MEMBER m_scrollbarThumbColor CONSTANT)
    Q_PROPERTY(QColor scrollbarTrackColor MEMBER m_scrollbarTrackColor CONSTANT)
    // Floating action button (circular)
    Q_PROPERTY(QColor fabBackground MEMBER m_fabBackground CONSTANT)
    Q_PROPERTY(QColor fabForeground MEMBER m_fabForeground CONSTANT)
    Q_PROPERTY(double fabElevation MEMBER m_fabElevation CONSTANT)
    // Title pages: the near-black ground under a hero's backdrop, a poster's place, the
    // dark shadows that keep titles readable over pictures, the translucent fills of
    // buttons and tracks laid over pictures, the veil over a TV backdrop, and episode rows.
    Q_PROPERTY(QColor heroGround MEMBER m_heroGround CONSTANT)
    Q_PROPERTY(QColor posterPlaceholder MEMBER m_posterPlaceholder CONSTANT)
    Q_PROPERTY(QColor heroTitleShadow MEMBER m_heroTitleShadow CONSTANT)
    Q_PROPERTY(QColor barTitleShadow MEMBER m_barTitleShadow CONSTANT)
    Q_PROPERTY(QColor overPictureButtonFill MEMBER m_overPictureButtonFill CONSTANT)
    Q_PROPERTY(QColor outlinedDetailButtonFill MEMBER m_outlinedDetailButtonFill CONSTANT)
    Q_PROPERTY(QColor overPictureTrack MEMBER m_overPictureTrack CONSTANT)
    Q_PROPERTY(QColor backdropVeilTop MEMBER m_backdropVeilTop CONSTANT)
    Q_PROPERTY(QColor backdropVeilBottom MEMBER m_backdropVeilBottom CONSTANT)
    Q_PROPERTY(QColor episodeRowFill MEMBER m_episodeRowFill CONSTANT)
    Q_PROPERTY(QColor episodeRowFocusedFill MEMBER m_episodeRowFocusedFill CONSTANT)
    // Follow the TV layout.
    Q_PROPERTY(QColor focusColor READ focusColor NOTIFY tvLookChanged)
    Q_PROPERTY(QColor outlinedButtonBorderColor READ outlinedButtonBorderColor NOTIFY tvLookChanged)
    Q_PROPERTY(double outlinedButtonBorderWidth READ outlinedButtonBorderWidth NOTIFY tvLookChanged)

public:
    // Not default-constructible, so QML makes each engine's theme through `create`,
    // over that engine's TV layout.
    explicit AppTheme(TvMode& tvMode, QObject* parent = nullptr);

    // Called by the QML engine when it first needs the singleton. The engine must not be null, as
    // its TvMode is looked up through it; the new object has no parent, and QML takes ownership of
    // it. The script engine is not used.
    static AppTheme* create(QQmlEngine* qml, QJSEngine* js);

    // Worked out at each read and not stored, so it cannot disagree with the current layout. In
    // the TV layout it is gold with alpha 89 of 255, otherwise a faint white.
    QColor focusColor() const;
    // Gold in the TV layout and the ordinary outline colour elsewhere. It changes together with
    // the width below, so a button never mixes the two looks once both are read again.
    QColor outlinedButtonBorderColor() const;
    // 2 in the TV layout and 1 otherwise. A layout that places content inside the border has to
    // allow for the extra pixel on each side.
    double outlinedButtonBorderWidth() const;

signals:
    // Relays TvMode::changed as it comes, without comparing old and new values. All three
    // layout-dependent properties name it as their NOTIFY signal, so one emission refreshes every
    // binding to them.
    void tvLookChanged();

private:
    // Once the TvMode is gone the weak pointer reads null and this gives false, so the getters
    // fall back to the ordinary look and do not touch a dead object.
    bool tvLayout() const { return m_tvMode && m_tvMode->isTv(); }

    // Weak: a test may end the graph that owns it before the engine that made the theme.
    QPointer<TvMode> m_tvMode;

    // The palette as QML sees it. The component colours further down read AppPalette directly and
    // not these members, so a colour is changed for the whole theme in AppPalette; changing an
    // initialiser here alters one property alone. The palette's green and disabledButtonText have
    // no property of their own and reach QML through the snack bar and filled button colours.
    QColor m_navy = AppPalette::color(AppPalette::navy);
    QColor m_surface = AppPalette::color(AppPalette::surface);
    QColor m_surfaceRaised = AppPalette::color(AppPalette::surfaceRaised);
    QColor m_gold = AppPalette::color(AppPalette::gold);
    QColor m_primaryContainer = AppPalette::color(AppPalette::primaryContainer);
    QColor m_orange = AppPalette::color(AppPalette::orange);
    QColor m_cream = AppPalette::color(AppPalette::cream);
    QColor m_mutedGold = AppPalette::color(AppPalette::mutedGold);
    QColor m_dim = AppPalette::color(AppPalette::dim);
    QColor m_outline = AppPalette::color(AppPalette::outline);
    QColor m_outlineVariant = AppPalette::color(AppPalette::outlineVariant);
    QColor m_divider = AppPalette::color(AppPalette::divider);
    QColor m_red = AppPalette::color(AppPalette::red);
    // The one palette colour here that is not opaque: its alpha is 0x40, 64 of 255 or about a
    // quarter. AppPalette::color() keeps that alpha because it uses fromRgba; fromRgb would drop
    // it and paint the shadow solid.
    QColor m_shadow = AppPalette::color(AppPalette::shadow);
    QColor m_lightGold = AppPalette::color(AppPalette::lightGold);
    QColor m_deepNavy = AppPalette::color(AppPalette::deepNavy);
    // The same navy as the page background, so with an elevation of 0 the bar does not stand out
    // from the page at rest.
    QColor m_appBarBackground = AppPalette::color(AppPalette::navy);
    QColor m_appBarForeground = AppPalette::color(AppPalette::cream);
    double m_appBarIconSize = 24;
    double m_appBarElevation = 0;
    // Takes the place of the resting elevation of 0 when content has scrolled under the bar, which
    // is what then sets the two apart.
    double m_appBarScrolledUnderElevation = 1;
    bool m_appBarCenterTitle = false;
    TextStyle m_appBarTitleStyle = AppTypography::titleLarge();
    // This bar and the navigation bar below share their navy ground and their cream and dim item
    // colours, but each has its own members, so a change to one has to be repeated for the other
    // to keep them alike.
    QColor m_bottomNavBackground = AppPalette::color(AppPalette::navy);
    double m_bottomNavElevation = 0;
    QColor m_bottomNavSelectedColor = AppPalette::color(AppPalette::cream);
    QColor m_bottomNavUnselectedColor = AppPalette::color(AppPalette::dim);
    // Both label styles start from labelSmall; the selected one asks for weight 600 as well, so
    // selection shows in the weight and not by colour alone.
    TextStyle m_bottomNavSelectedLabelStyle = AppTypography::labelSmall().withWeight(600);
    TextStyle m_bottomNavUnselectedLabelStyle = AppTypography::labelSmall();
    double m_navBarHeight = 80;
    QColor m_navBarBackground = AppPalette::color(AppPalette::navy);
    double m_navBarElevation = 0;
    // The raised surface is lighter than the navy bar, so the indicator shows behind the selected
    // item, while the cream of that item stays readable on it.
    QColor m_navBarIndicatorColor = AppPalette::color(AppPalette::surfaceRaised);
    double m_navBarIconSize = 24;
    QColor m_navBarSelectedColor = AppPalette::color(AppPalette::cream);
    QColor m_navBarUnselectedColor = AppPalette::color(AppPalette::dim);
    // One style serves selected and unselected items here, unlike the bottom bar above; the
    // colours and the indicator alone mark the selection.
    TextStyle m_navBarLabelStyle = AppTypography::labelSmall();
    // Cards, inputs, chips, dialogs and sheets all start from the surface colour, one step lighter
    // than the navy page.
    QColor m_cardColor = AppPalette::color(AppPalette::surface);
    double m_cardElevation = 2;
    // Cards, buttons, inputs, snack bars and list tiles all use a radius of 10, while dialogs and
    // sheets use 14. Each has its own member, so a new common radius has to be set in all of them.
    double m_cardRadius = 10;
    // Cards bring no space of their own, so the gap between them is up to the layout that holds
    // them.
    double m_cardMargin = 0;
    // Content is cut at the card's edge, as a picture filling the card would otherwise cover its
    // rounded corners.
    bool m_cardClipsContent = true;
    // Added on both sides: a label 60 wide and 20 high makes a button of 60 + 2 * 20 = 100 by 20 +
    // 2 * 12 = 44.
    double m_buttonPaddingH = 20;
    double m_buttonPaddingV = 12;
    double m_buttonRadius = 10;
    TextStyle m_buttonTextStyle = AppTypography::buttonMedium();
    QColor m_filledButtonBackground = AppPalette::color(AppPalette::gold);
    // Navy on gold, as the cream used for text elsewhere would be hard to read on such a light
    // fill.
    QColor m_filledButtonForeground = AppPalette::color(AppPalette::navy);
    // A disabled button loses the gold altogether and takes the raised surface with a dark
    // brownish text, so it cannot be mistaken for the primary action.
    QColor m_filledButtonDisabledBackground = AppPalette::color(AppPalette::surfaceRaised);
    QColor m_filledButtonDisabledForeground = AppPalette::color(AppPalette::disabledButtonText);
    double m_filledButtonElevation = 0;
    // The fill and the border are not here: the border follows the TV layout and comes from the
    // two getters above.
    QColor m_outlinedButtonForeground = AppPalette::color(AppPalette::cream);
    QColor m_textButtonForeground = AppPalette::color(AppPalette::gold);
    // Tighter than the filled and outlined buttons: the same label gives a text button 32 wider
    // and 16 higher than the text, against 40 and 24 for the others.
    double m_textButtonPaddingH = 16;
    double m_textButtonPaddingV = 8;
    QColor m_inputFillColor = AppPalette::color(AppPalette::surface);
    double m_inputRadius = 10;
    double m_inputPaddingH = 16;
    double m_inputPaddingV = 12;
    // With the vertical padding of 12 taken off twice, 52 leaves 28 for the line of text and the
    // TV height of 60 leaves 36. A larger text style or padding has to fit in that, as the box
    // does not grow.
    double m_inputHeight = 52;
    double m_tvInputHeight = 60;
    // The four border states differ in width as well as colour: 1 at rest and in error, 2 when
    // focused, with or without an error. Layouts should not let the extra pixel move the text.
    QColor m_inputBorderColor = AppPalette::color(AppPalette::outline);
    double m_inputBorderWidth = 1;
    QColor m_inputFocusedBorderColor = AppPalette::color(AppPalette::gold);
    double m_inputFocusedBorderWidth = 2;
    QColor m_inputErrorBorderColor = AppPalette::color(AppPalette::red);
    double m_inputErrorBorderWidth = 1;
    // There is no separate colour for a focused field in error: it keeps the red of the error
    // border, and the width of 2 alone shows the focus.
    double m_inputFocusedErrorBorderWidth = 2;
    QColor m_inputIconColor = AppPalette::color(AppPalette::mutedGold);
    TextStyle m_inputTextStyle = AppTypography::inputText();
    TextStyle m_inputLabelStyle = AppTypography::inputLabel();
    TextStyle m_inputHintStyle = AppTypography::inputHint();
    // The red is the same palette colour as the error border, so that message and field are seen
    // to belong together.
    TextStyle m_inputErrorStyle = AppTypography::caption().withColor(AppPalette::color(AppPalette::red));
    double m_iconSize = 24;
    QColor m_iconColor = AppPalette::color(AppPalette::cream);
    QColor m_dividerColor = AppPalette::color(AppPalette::divider);
    double m_dividerThickness = 1;
    // Progress bars and sliders use the same pair, gold for the part done and the raised surface
    // for the rest.
    QColor m_progressColor = AppPalette::color(AppPalette::gold);
    QColor m_progressTrackColor = AppPalette::color(AppPalette::surfaceRaised);
    double m_sliderTrackHeight = 4;
    QColor m_sliderActiveColor = AppPalette::color(AppPalette::gold);
    QColor m_sliderInactiveColor = AppPalette::color(AppPalette::surfaceRaised);
    QColor m_sliderThumbColor = AppPalette::color(AppPalette::gold);
    // A radius, not a width: the thumb is 16 across and reaches (16 - 4) / 2 = 6 beyond the track
    // on either side, so a slider needs at least 16 of height.
    double m_sliderThumbRadius = 8;
    // The alpha is 255 * 0.2 = 51. The thumb is the same gold but opaque, so it stays visible on
    // top of its own overlay.
    QColor m_sliderOverlayColor = AppPalette::withOpacity(AppPalette::gold, 0.2);
    // On is cream on a gold track, off is dim on the raised surface. Thumb and track change
    // together, since a cream thumb on the dark track would look half switched.
    QColor m_switchThumbOnColor = AppPalette::color(AppPalette::cream);
    QColor m_switchThumbOffColor = AppPalette::color(AppPalette::dim);
    QColor m_switchTrackOnColor = AppPalette::color(AppPalette::gold);
    QColor m_switchTrackOffColor = AppPalette::color(AppPalette::surfaceRaised);
    QColor m_checkboxCheckedFill = AppPalette::color(AppPalette::gold);
    // Navy on the gold fill, the same pairing as the filled button, so the check mark stands out.
    QColor m_checkboxCheckColor = AppPalette::color(AppPalette::navy);
    double m_checkboxRadius = 4;
    // Belongs to the box while it is not filled; at a width of 2 it is twice the resting border of
    // an input field in the same colour.
    QColor m_checkboxBorderColor = AppPalette::color(AppPalette::outline);
    double m_checkboxBorderWidth = 2;
    QColor m_chipBackground = AppPalette::color(AppPalette::surface);
    // Lighter than the enabled chip's surface colour, so a disabled chip differs by its fill even
    // where the label looks the same.
    QColor m_chipDisabledBackground = AppPalette::color(AppPalette::surfaceRaised);
    QColor m_chipSelectedColor = AppPalette::color(AppPalette::gold);
    double m_chipPaddingH = 12;
    double m_chipPaddingV = 4;
    // Rounds the ends completely for chips up to 2 * 16 = 32 high; a taller chip would show
    // straight sides.
    double m_chipRadius = 16;
    TextStyle m_chipLabelStyle = AppTypography::labelMedium();
    QColor m_tabIndicatorColor = AppPalette::color(AppPalette::gold);
    double m_tabIndicatorHeight = 3;
    TextStyle m_tabLabelStyle = AppTypography::labelLarge();
    // Selected tabs are cream and the others muted gold, which is brighter than the dim used for
    // unselected items in the navigation bars.
    QColor m_tabSelectedColor = AppPalette::color(AppPalette::cream);
    QColor m_tabUnselectedColor = AppPalette::color(AppPalette::mutedGold);
    QColor m_dialogColor = AppPalette::color(AppPalette::surface);
    // Dialogs and sheets share the highest elevation of the theme, 8, against 4 for the floating
    // button and 2 for cards.
    double m_dialogElevation = 8;
    double m_dialogRadius = 14;
    TextStyle m_dialogTitleStyle = AppTypography::headlineSmall();
    TextStyle m_dialogContentStyle = AppTypography::bodyMedium();
    // Raised, not plain surface, so that a snack bar can be told from the cards and sheets it
    // floats over.
    QColor m_snackBarColor = AppPalette::color(AppPalette::surfaceRaised);
    QColor m_snackBarActionColor = AppPalette::color(AppPalette::gold);
    // The cream is set here explicitly, while the dialog text above takes bodyMedium as it comes,
    // so a new colour in that style would not reach snack bars.
    TextStyle m_snackBarContentStyle = AppTypography::bodyMedium().withColor(AppPalette::color(AppPalette::cream));
    double m_snackBarRadius = 10;
    QColor m_snackBarSuccessColor = AppPalette::color(AppPalette::green);
    // Unlike the opaque success colour this one lets a little of the page through: 255 * 0.9 =
    // 229.5 rounds to an alpha of 230.
    QColor m_snackBarFailureColor = AppPalette::withOpacity(AppPalette::red, 0.9);
    QColor m_sheetColor = AppPalette::color(AppPalette::surface);
    double m_sheetElevation = 8;
    // For the upper corners, as a sheet sits against the bottom edge of the window.
    double m_sheetTopRadius = 14;
    QColor m_sheetHandleColor = AppPalette::color(AppPalette::dim);
    // A bar 40 wide and 4 high; a corner radius of 2, half its height, would round its ends fully.
    double m_sheetHandleWidth = 40;
    double m_sheetHandleHeight = 4;
    double m_listTileRadius = 10;
    QColor m_listTileIconColor = AppPalette::color(AppPalette::mutedGold);
    QColor m_listTileTextColor = AppPalette::color(AppPalette::cream);
    // The same 16 and 12 as the padding of input fields, so text in tiles and fields lines up when
    // they are stacked with equal margins.
    double m_listTilePaddingH = 16;
    double m_listTilePaddingV = 12;
    QColor m_listTileSelectedColor = AppPalette::color(AppPalette::surfaceRaised);
    double m_listTileActionsGap = 8;
    double m_scrollbarThickness = 8;
    // Half the thickness of 8, which gives the thumb fully round ends. Change both together to
    // keep that shape.
    double m_scrollbarRadius = 4;
    QColor m_scrollbarThumbColor = AppPalette::color(AppPalette::dim);
    QColor m_scrollbarTrackColor = AppPalette::color(AppPalette::surface);
    // Gold with navy on it, like the filled button, but raised by 4 because it floats over content
    // where the button lies flat.
    QColor m_fabBackground = AppPalette::color(AppPalette::gold);
    QColor m_fabForeground = AppPalette::color(AppPalette::navy);
    double m_fabElevation = 4;
    // A neutral near-black, 10 in each channel, and not the navy of the palette. It is opaque, so
    // nothing shows through where a picture is missing or still loading.
    QColor m_heroGround = AppPalette::color(0xFF0A0A0A);
    QColor m_posterPlaceholder = AppPalette::color(0xFF151A2A);
    // Black with alpha 0xB3, 179 of 255 or about 70 %. The bar title's shadow below is heavier,
    // with 0xCC being 204 of 255 or 80 %.
    QColor m_heroTitleShadow = AppPalette::color(0xB3000000);
    QColor m_barTitleShadow = AppPalette::color(0xCC000000);
    // These black fills darken a picture without hiding it: at 0.45 a white area behind the button
    // still comes through at 55 % of its brightness. The outlined button darkens less, at 0.35,
    // and the track more, at 0.6.
    QColor m_overPictureButtonFill = QColor::fromRgbF(0, 0, 0, 0.45f);
    QColor m_outlinedDetailButtonFill = QColor::fromRgbF(0, 0, 0, 0.35f);
    QColor m_overPictureTrack = QColor::fromRgbF(0, 0, 0, 0.6f);
    // The two ends of a darkening that grows downwards: 85 % of the picture's brightness is left
    // at the top and 15 % at the bottom.
    QColor m_backdropVeilTop = QColor::fromRgbF(0, 0, 0, 0.15f);
    QColor m_backdropVeilBottom = QColor::fromRgbF(0, 0, 0, 0.85f);
    // White at 5 % lightens whatever lies below instead of having a colour of its own. Over navy,
    // whose blue is 34, the blue becomes 34 + 0.05 * (255 - 34), about 45.
    QColor m_episodeRowFill = QColor::fromRgbF(1, 1, 1, 0.05f);
    // Uses the helper below, which a member initialiser may do before its declaration. Over navy,
    // red goes from 5 to 5 + 0.18 * 250 = 50 while blue barely moves, so the focused row turns
    // warm as well as lighter.
    QColor m_episodeRowFocusedFill = translucent(AppPalette::gold, 0.18f);

    // `rgb` at `opacity`, kept at full precision as a script's Qt.rgba would.
    static QColor translucent(QRgb rgb, float opacity)
    {
        // Each channel is scaled from 0 ... 255 to 0 ... 1, so gold becomes 1, 0.784 and 0.196.
        // The opacity skips the rounding in AppPalette::withOpacity, where 0.18 would become 46 of
        // 255, about 0.1804. The alpha carried by the given colour is ignored.
        return QColor::fromRgbF(qRed(rgb) / 255.0f, qGreen(rgb) / 255.0f, qBlue(rgb) / 255.0f, opacity);
    }
};
