import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV's code as a QR address that a signed-in phone's camera opens.
PairPanel {
    id: panel

    property string payload

    caption: Messages.tr.text("pairScanWithPhoneLabel")

    Text {
        Layout.fillWidth: true
        text: Messages.tr.text("pairScanOnceTitle")
        textFormat: Text.PlainText
        color: AppTheme.cream
        font.pixelSize: AppTypography.titleLarge.size
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }

    QrCodeItem {
        objectName: "pairQrCode"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 280
        Layout.preferredHeight: 280
        payload: panel.payload
        Accessible.role: Accessible.Graphic
        Accessible.name: "qr code"
    }

    Text {
        Layout.fillWidth: true
        text: Messages.tr.text("pairScanQrSubtext")
        textFormat: Text.PlainText
        color: AppTheme.dim
        font.pixelSize: AppTypography.bodyMedium.size
        wrapMode: Text.Wrap
    }
}
