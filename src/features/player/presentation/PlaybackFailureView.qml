import QtQuick
import QtQuick.Layouts
import Tavrin

// What the page shows when the stream would not play: "Stream not found", the last
// error when there is one, and the title's own address (tokens and credentials masked)
// with a button that copies it as shown. The viewer leaves with Back or Escape.
ColumnLayout {
    id: failure

    required property PlaybackController controller
    readonly property bool hasUrl: failure.controller.hasStreamUrl

    objectName: "playbackFailureView"
    width: Math.min(520, (parent ? parent.width : 520) - 64)
    spacing: 16

    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: "play_circle_outline"
        size: 64
        color: AppTheme.gold
    }

    Text {
        objectName: "streamNotFoundTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Messages.tr.text("streamNotFound")
        textFormat: Text.PlainText
        color: AppTheme.cream
        font: AppTypography.headlineSmall.font
    }

    TavrinText {
        objectName: "playbackErrorText"
        Layout.fillWidth: true
        visible: failure.controller.errorMessage.length > 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: failure.controller.errorMessage
        color: AppTheme.red
        font: AppTypography.bodySmall.font
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: urlText.implicitHeight + 24
        visible: failure.hasUrl
        radius: 8
        color: AppTheme.surfaceRaised
        border.width: 1
        border.color: AppTheme.outlineVariant

        TextEdit {
            id: urlText

            objectName: "playbackStreamUrl"
            anchors.fill: parent
            anchors.margins: 12
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            text: failure.controller.displayedStreamUrl
            color: AppTheme.cream
            font.family: "monospace"
            font.pixelSize: AppTypography.bodyMedium.size
            // An address reads left to right in every language.
            horizontalAlignment: TextEdit.AlignLeft
            LayoutMirroring.enabled: false
        }
    }

    TavrinPrimaryButton {
        id: copyButton

        objectName: "copyStreamUrlButton"
        Layout.alignment: Qt.AlignHCenter
        visible: failure.hasUrl
        autofocus: failure.hasUrl
        icon: failure.controller.copied ? "check" : "content_copy"
        label: Messages.tr.text(failure.controller.copied ? "copiedExclamation" : "copyStreamUrl")
        onActivated: failure.controller.copyStreamUrl()
    }
}
