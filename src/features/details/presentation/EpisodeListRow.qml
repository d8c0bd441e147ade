import QtQuick
import QtQuick.Layouts
import Tavrin

// An episode of the season list: the series' picture with a watched badge or a progress
// bar, "n. title", the status line and the overview, and "Mark as watched" or a check.
// A tap opens the episode page; on TV the whole row is one focusable control.
Item {
    id: row

    required property string episodeId
    required property string title
    required property string subtitle
    required property string overview
    required property string imageUrl
    required property bool watched
    required property bool inProgress
    required property real progress
    property string seriesTitle
    property var seriesYear
    property var seriesTmdbId
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real thumbWidth: row.tv ? 72 : 40
    readonly property alias focusControl: control

    signal opened
    signal markWatched

    objectName: "episodeListRow_" + row.episodeId
    implicitHeight: content.implicitHeight + (row.tv ? 28 : 20)

    TvFocusControl {
        id: control

        anchors.fill: parent
        scale: control.focused ? 1.03 : 1.0
        onActivated: row.opened()

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }

        Rectangle {
            anchors.fill: parent
            visible: row.tv
            radius: 12
            color: control.focused ? AppTheme.episodeRowFocusedFill : AppTheme.episodeRowFill
            border.width: control.focused ? 2 : 1
            border.color: control.focused ? AppTheme.gold : AppTheme.outlineVariant
        }
    }

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: row.metrics.pagePadding / (row.tv ? 3 : 1)
        anchors.rightMargin: anchors.leftMargin
        spacing: 16

        TmdbListLeading {
            Layout.preferredWidth: row.thumbWidth
            Layout.preferredHeight: 1.5 * row.thumbWidth
            imageUrl: row.imageUrl
            fallbackIcon: "play_circle_outline"
            contentType: TmdbArtLookup.Series
            title: row.seriesTitle
            year: row.seriesYear
            tmdbId: row.seriesTmdbId

            Rectangle {
                objectName: "episodeWatchedBadge"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 3
                width: 16
                height: 16
                radius: 8
                visible: row.watched
                color: AppTheme.gold

                Icon {
                    anchors.centerIn: parent
                    name: "check"
                    size: 12
                    color: AppTheme.navy
                }
            }

            Rectangle {
                objectName: "episodeProgressBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: row.tv ? 4 : 3
                visible: !row.watched && row.inProgress
                color: AppTheme.overPictureTrack

                Rectangle {
                    width: parent.width * row.progress
                    height: parent.height
                    color: AppTheme.gold
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TavrinText {
                Layout.fillWidth: true
                text: row.title
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: AppTheme.cream
                font.pixelSize: row.tv ? AppTypography.titleLarge.size : AppTypography.titleMedium.size
                font.weight: row.tv ? Font.Bold : Font.Medium
            }

            TavrinText {
                Layout.fillWidth: true
                text: row.subtitle
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: AppTheme.lightGold
                font: AppTypography.bodySmall.font
            }

            TavrinText {
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.overview
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: row.tv ? 3 : 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                color: AppTheme.dim
                font: AppTypography.bodySmall.font
            }
        }

        TopBarIconButton {
            objectName: "episodeMarkWatched_" + row.episodeId
            visible: !row.watched
            glyph: "check_circle_outline"
            tip: Messages.tr.text("markAsWatched")
            onClicked: row.markWatched()
        }

        Icon {
            visible: row.watched
            name: "check_circle"
            size: 24
            color: AppTheme.gold
        }
    }
}
