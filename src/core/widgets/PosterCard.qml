import QtQuick
import Tavrin

// The 2:3 card of a movie, a series or a continue-watching entry: its artwork (the
// TMDB poster when the look-up finds a better one), the title and subtitle on a dark
// gradient, and a progress stripe when part of it was watched. `activated` on a tap or
// the select keys; `longPressed` when `longPressEnabled`.
FocusScope {
    id: card

    property string imageUrl
    property string title
    property string subtitle
    property string fallbackIcon: "movie"
    property real cardWidth: TavrinLayoutMetrics.current.posterWidth
    property var progress
    property int lookupType: TmdbArtLookup.None
    property string lookupTitle
    property var lookupYear
    property var lookupTmdbId
    property string seriesTitle
    property var seriesYear
    property var seriesTmdbId
    property bool longPressEnabled: false
    readonly property alias focusControl: focusable
    readonly property real radius: TavrinLayoutMetrics.current.posterRadius

    signal activated
    signal longPressed

    implicitWidth: card.cardWidth
    implicitHeight: PosterCardRules.posterLayoutHeight(card.cardWidth, TvMode.isTv)

    TmdbArtLookup {
        id: artLookup

        imageUrl: card.imageUrl
        title: card.lookupTitle.length > 0 ? card.lookupTitle : card.seriesTitle
        year: card.lookupYear !== undefined && card.lookupYear !== null ? card.lookupYear : card.seriesYear
        tmdbId: card.lookupTmdbId !== undefined && card.lookupTmdbId !== null ? card.lookupTmdbId : card.seriesTmdbId
        contentType: card.lookupType !== TmdbArtLookup.None ? card.lookupType : (card.seriesTitle.length > 0 ? TmdbArtLookup.Series : TmdbArtLookup.None)
    }

    TavrinFocusable {
        id: focusable

        objectName: "posterFocusable"
        anchors.horizontalCenter: parent.horizontalCenter
        focus: true
        cornerRadius: card.radius
        onActivated: card.activated()

        Item {
            width: card.cardWidth
            height: card.cardWidth * 1.5

            NetworkOrProxyImage {
                anchors.fill: parent
                url: artLookup.currentUrl
                cornerRadius: card.radius

                PosterFallback {
                    anchors.fill: parent
                    visible: artLookup.settled
                    radius: card.radius
                    icon: card.fallbackIcon
                }

                // A card waiting for its look-up shows a plain box, not the icon.
                Rectangle {
                    objectName: "lookupPlaceholder"
                    anchors.fill: parent
                    visible: !artLookup.settled
                    radius: card.radius
                    color: AppTheme.surface
                }
            }

            PosterTitleOverlay {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: implicitHeight
                radius: card.radius
                title: card.title
                subtitle: card.subtitle
            }

            ProgressStripe {
                objectName: "progressStripe"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: PosterCardRules.showsProgress(card.progress)
                fraction: PosterCardRules.progressFraction(card.progress)
                cornerRadius: card.radius
            }
        }
    }

    TapHandler {
        enabled: card.longPressEnabled
        onLongPressed: card.longPressed()
    }
}
