import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV's code as a QR address that a signed-in phone's camera opens. The compact
// form (TV) gives the QR the room left under a two-line text, 120 to 300 square.
PairPanel {
    id: panel

    property string payload

    caption: Messages.tr.text("pairScanWithPhoneLabel")

    Text {
        Layout.fillWidth: true
        visible: !panel.compact
        text: Messages.tr.text("pairScanOnceTitle")
        textFormat: Text.PlainText
        color: AppTheme.cream
        font.pixelSize: AppTypography.titleLarge.size
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }

    Text {
        Layout.fillWidth: true
        visible: panel.compact
        text: Messages.tr.text("pairScanQrSubtext")
        textFormat: Text.PlainText
        color: AppTheme.dim
        font.pixelSize: AppTypography.bodyMedium.size
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    // The room the compact form leaves for the QR.
    Item {
        id: qrRoom

        readonly property real side: panel.compact ? TavrinLayoutMetrics.current.clampBetween(Math.min(qrRoom.width, qrRoom.height), 120, 300) : 280

        Layout.fillWidth: true
        Layout.fillHeight: panel.compact
        implicitHeight: panel.compact ? 120 : 280

        QrCodeItem {
            objectName: "pairQrCode"
            anchors.centerIn: parent
            width: qrRoom.side
            height: qrRoom.side
            payload: panel.payload
            Accessible.role: Accessible.Graphic
            Accessible.name: "qr code"
        }
    }

    Text {
        Layout.fillWidth: true
        visible: !panel.compact
        text: Messages.tr.text("pairScanQrSubtext")
        textFormat: Text.PlainText
        color: AppTheme.dim
        font.pixelSize: AppTypography.bodyMedium.size
        wrapMode: Text.Wrap
    }
}
