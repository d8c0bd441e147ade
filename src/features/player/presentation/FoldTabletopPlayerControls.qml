import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The control deck of a hinged device held half open: the picture above, this deck
// below with the title, a seek bar, the time and the transport (-30, -10, play, +10,
// +30). The page shows it only when the tabletop split applies, which it never does
// on a desktop.
Rectangle {
    id: deck

    required property PlayerTransport transport
    property string title
    property bool hasPreviousEpisode: false
    property bool hasNextEpisode: false

    signal backRequested
    signal videoSettingsRequested
    signal previousEpisodeRequested
    signal nextEpisodeRequested

    color: TavrinPlayerChrome.videoGround
    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 12
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TavrinControlIconButton {
                icon: "arrow_back"
                mirrorIcon: true
                tooltip: Messages.tr.text("cancel")
                size: 40
                iconSize: 22
                onActivated: deck.backRequested()
            }

            Text {
                Layout.fillWidth: true
                text: deck.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                color: TavrinPlayerChrome.glyph
                font.pixelSize: 16
                font.weight: Font.Bold
            }

            TavrinControlIconButton {
                icon: "tune"
                tooltip: Messages.tr.text("playerVideoSettings")
                size: 40
                iconSize: 22
                onActivated: deck.videoSettingsRequested()
            }
        }

        Slider {
            id: seek

            Layout.fillWidth: true
            Layout.topMargin: 8
            from: 0
            to: Math.max(1, deck.transport.duration)
            value: deck.transport.position
            enabled: deck.transport.duration > 0
            focusPolicy: Qt.NoFocus
            LayoutMirroring.enabled: false
            onMoved: deck.transport.seekTo(seek.value)
        }

        TavrinPlaybackTimeIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            transport: deck.transport
            compact: true
        }

        TavrinSystemTransportDock {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            horizontalPadding: 16
            verticalPadding: 10

            TavrinControlIconButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: deck.hasPreviousEpisode
                icon: "skip_previous"
                tooltip: Messages.tr.text("previousEpisode")
                size: 44
                iconSize: 26
                onActivated: deck.previousEpisodeRequested()
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: false
                seconds: 30
                size: 48
                iconSize: 26
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: false
                seconds: 10
                size: 48
                iconSize: 26
            }

            TavrinPlayPauseButton {
                objectName: "foldPlayPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                requestedSize: 64
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: true
                seconds: 10
                size: 48
                iconSize: 26
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: true
                seconds: 30
                size: 48
                iconSize: 26
            }

            TavrinControlIconButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: deck.hasNextEpisode
                icon: "skip_next"
                tooltip: Messages.tr.text("nextEpisode")
                size: 44
                iconSize: 26
                onActivated: deck.nextEpisodeRequested()
            }
        }
    }
}
