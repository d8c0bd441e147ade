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
    readonly property playerChromeSizes sizes: TavrinPlayerChrome.sizes(TavrinLayoutMetrics.current)

    signal backRequested
    signal videoSettingsRequested
    signal previousEpisodeRequested
    signal nextEpisodeRequested

    color: TavrinPlayerChrome.videoGround
    implicitHeight: column.implicitHeight + deck.sizes.foldMarginTop + deck.sizes.foldMarginBottom

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: deck.sizes.foldMarginH
        anchors.rightMargin: deck.sizes.foldMarginH
        anchors.topMargin: deck.sizes.foldMarginTop
        anchors.bottomMargin: deck.sizes.foldMarginBottom
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: deck.sizes.foldRowSpacing

            TavrinControlIconButton {
                icon: "arrow_back"
                mirrorIcon: true
                tooltip: Messages.tr.text("cancel")
                size: deck.sizes.foldButtonSize
                iconSize: deck.sizes.foldButtonIconSize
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
                font.pixelSize: deck.sizes.foldTitleSize
                font.weight: Font.Bold
            }

            TavrinControlIconButton {
                icon: "tune"
                tooltip: Messages.tr.text("playerVideoSettings")
                size: deck.sizes.foldButtonSize
                iconSize: deck.sizes.foldButtonIconSize
                onActivated: deck.videoSettingsRequested()
            }
        }

        Slider {
            id: seek

            Layout.fillWidth: true
            Layout.topMargin: deck.sizes.foldSeekGap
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
            Layout.topMargin: deck.sizes.foldTimeGap
            transport: deck.transport
            compact: true
        }

        TavrinSystemTransportDock {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: deck.sizes.foldDockGap
            horizontalPadding: deck.sizes.foldDockPaddingH
            verticalPadding: deck.sizes.foldDockPaddingV

            TavrinControlIconButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: deck.hasPreviousEpisode
                icon: "skip_previous"
                tooltip: Messages.tr.text("previousEpisode")
                size: deck.sizes.foldEpisodeSize
                iconSize: deck.sizes.foldTransportIconSize
                onActivated: deck.previousEpisodeRequested()
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: false
                seconds: 30
                size: deck.sizes.foldSkipSize
                iconSize: deck.sizes.foldTransportIconSize
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: false
                seconds: 10
                size: deck.sizes.foldSkipSize
                iconSize: deck.sizes.foldTransportIconSize
            }

            TavrinPlayPauseButton {
                objectName: "foldPlayPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                requestedSize: deck.sizes.foldPlayPauseSize
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: true
                seconds: 10
                size: deck.sizes.foldSkipSize
                iconSize: deck.sizes.foldTransportIconSize
            }

            TavrinSkipButton {
                anchors.verticalCenter: parent.verticalCenter
                transport: deck.transport
                forward: true
                seconds: 30
                size: deck.sizes.foldSkipSize
                iconSize: deck.sizes.foldTransportIconSize
            }

            TavrinControlIconButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: deck.hasNextEpisode
                icon: "skip_next"
                tooltip: Messages.tr.text("nextEpisode")
                size: deck.sizes.foldEpisodeSize
                iconSize: deck.sizes.foldTransportIconSize
                onActivated: deck.nextEpisodeRequested()
            }
        }
    }
}
