import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The volume of the pointer controls: a mute button and a slider beside it.
Row {
    id: volume

    required property PlayerTransport transport

    spacing: 4
    LayoutMirroring.enabled: false

    TavrinControlIconButton {
        objectName: "muteButton"
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        iconSize: 22
        icon: volume.transport.muted || volume.transport.volume <= 0 ? "volume_off" : (volume.transport.volume < 0.5 ? "volume_down" : "volume_up")
        tooltip: Messages.tr.text(volume.transport.muted ? "unmute" : "mute")
        onActivated: volume.transport.toggleMute()
    }

    Slider {
        id: slider

        objectName: "volumeSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        from: 0
        to: 1
        value: volume.transport.muted ? 0 : volume.transport.volume
        focusPolicy: Qt.NoFocus
        onMoved: volume.transport.setVolume(slider.value)

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 3
            radius: 1.5
            color: TavrinPlayerChrome.seekTrack

            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: TavrinPlayerChrome.glyph
            }
        }

        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 12
            height: 12
            radius: 6
            color: TavrinPlayerChrome.glyph
        }
    }
}
