import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV's code in large digits, its expiry time and the way to a new code.
PairPanel {
    id: panel

    property string code
    property string expiresAtText

    signal newCode

    caption: Messages.tr.text("pairOrTypeCodeLabel")

    Text {
        Layout.fillWidth: true
        text: Messages.tr.text("pairApproveSignedInSubtitle")
        textFormat: Text.PlainText
        color: AppTheme.cream
        font.pixelSize: AppTypography.titleLarge.size
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }

    Text {
        objectName: "pairCode"
        Layout.fillWidth: true
        text: panel.code
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.gold
        font.pixelSize: 72
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        wrapMode: Text.NoWrap
        LayoutMirroring.enabled: false
    }

    Text {
        Layout.fillWidth: true
        text: Messages.tr.text("pairTypeCodeSubtext")
        textFormat: Text.PlainText
        color: AppTheme.dim
        font.pixelSize: AppTypography.bodyMedium.size
        wrapMode: Text.Wrap
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Icon {
            name: "schedule"
            size: 18
            color: AppTheme.dim
        }

        Text {
            objectName: "pairExpiresAt"
            Layout.fillWidth: true
            text: panel.expiresAtText
            textFormat: Text.PlainText
            color: AppTheme.dim
            font.pixelSize: AppTypography.bodyMedium.size
        }

        TavrinTextButton {
            objectName: "pairNewCode"
            text: Messages.tr.text("newCode")
            iconName: "refresh"
            onClicked: panel.newCode()
            Keys.onReturnPressed: panel.newCode()
            Keys.onEnterPressed: panel.newCode()
        }
    }
}
