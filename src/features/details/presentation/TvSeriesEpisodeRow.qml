import QtQuick
import QtQuick.Layouts
import Tavrin

// An episode of the TV series body: one focusable row (its still, "S1 · E2 · title"
// and overview) that opens the episode, and beside it "Mark as watched" until watched.
RowLayout {
    id: row

    required property string episodeId
    required property string title
    required property string overview
    required property string imageUrl
    required property bool watched
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real stillWidth: Math.max(112, Math.min(168, 0.48 * row.metrics.railCardWidth))

    signal opened(string episodeId)
    signal markWatched(string episodeId)

    spacing: 12

    TvFocusControl {
        id: control

        objectName: "tvEpisodeRow_" + row.episodeId
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight + 24
        scale: control.focused ? 1.03 : 1.0
        onActivated: row.opened(row.episodeId)

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: control.focused ? AppTheme.episodeRowFocusedFill : AppTheme.episodeRowFill
            border.width: control.focused ? 2 : 1
            border.color: control.focused ? AppTheme.gold : AppTheme.outlineVariant
        }

        RowLayout {
            id: content

            x: 12
            y: 12
            width: parent.width - 24
            spacing: 16

            Rectangle {
                Layout.preferredWidth: row.stillWidth
                Layout.preferredHeight: row.stillWidth * 9 / 16
                radius: 8
                color: AppTheme.deepNavy
                clip: true

                NetworkOrProxyImage {
                    anchors.fill: parent
                    url: row.imageUrl
                    cornerRadius: 8

                    Icon {
                        anchors.centerIn: parent
                        name: "tv"
                        size: 32
                        color: AppTheme.dim
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                TavrinText {
                    Layout.fillWidth: true
                    text: row.title
                    horizontalAlignment: Text.AlignLeft
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    color: AppTheme.cream
                    font.pixelSize: 0.48 * row.metrics.railTitleSize
                    font.weight: Font.Bold
                }

                TavrinText {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: row.overview
                    horizontalAlignment: Text.AlignLeft
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                    color: AppTheme.dim
                    font: AppTypography.bodyMedium.font
                }
            }

            Icon {
                objectName: "tvEpisodeWatched"
                visible: row.watched
                name: "check_circle"
                size: 28
                color: AppTheme.gold
            }
        }
    }

    TvActionChip {
        objectName: "tvEpisodeMarkWatched_" + row.episodeId
        visible: !row.watched
        icon: "check"
        label: Messages.tr.text("markAsWatched")
        onChosen: row.markWatched(row.episodeId)
    }
}
