import QtQuick
import Tavrin

// One TMDB candidate of the metadata-fix search: its poster, title, year and overview.
// Choosing the row (or its "Select" button) saves it; rows stay choosable while a save runs.
TvFocusControl {
    id: row

    required property int tmdbId
    required property string title
    required property string yearText
    required property string overview
    required property string posterUrl
    readonly property bool tv: TvMode.isTv

    signal chosen(int tmdbId)

    objectName: "fixMetadataResult_" + row.tmdbId
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(poster.height, texts.implicitHeight) + 20
    scale: row.tv && row.focused ? 1.06 : 1
    onActivated: row.chosen(row.tmdbId)

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: AppTheme.surfaceRaised
        border.width: row.focused ? 2 : 0
        border.color: AppTheme.gold
    }

    Rectangle {
        id: poster

        x: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: row.posterUrl.length > 0
        width: row.tv ? 60 : 50
        height: row.tv ? 90 : 75
        radius: 6
        color: AppTheme.navy
        clip: true

        NetworkOrProxyImage {
            anchors.fill: parent
            url: row.posterUrl
            cornerRadius: 6
            route: RemoteImage.Retrying

            Icon {
                anchors.centerIn: parent
                name: "broken_image"
                size: 20
                color: AppTheme.dim
            }
        }
    }

    Column {
        id: texts

        anchors.left: poster.visible ? poster.right : parent.left
        anchors.right: select.visible ? select.left : parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        TavrinText {
            width: parent.width
            text: row.title
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: row.tv ? 18 : 15
            font.weight: Font.Bold
        }

        TavrinText {
            visible: row.yearText.length > 0
            text: row.yearText
            color: AppTheme.mutedGold
            font.pixelSize: row.tv ? 14 : 12
        }

        TavrinText {
            width: parent.width
            visible: row.overview.length > 0
            text: row.overview
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: row.tv ? 3 : 2
            elide: Text.ElideRight
            color: AppTheme.cream
            font.pixelSize: AppTypography.bodySmall.size
        }
    }

    Rectangle {
        id: select

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: !row.tv
        width: selectText.implicitWidth + 24
        height: 36
        radius: 8
        color: AppTheme.gold

        Text {
            id: selectText

            anchors.centerIn: parent
            text: Messages.tr.text("fixMetadataSelect")
            textFormat: Text.PlainText
            color: AppTheme.navy
            font: AppTypography.labelLarge.font
        }
    }
}
