import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV's code in large digits, its expiry time and the way to a new code. The compact
// form (TV) centres the digits in the height left under a three-line text.
PairPanel {
    id: panel

    property string code
    property string expiresAtText
    readonly property alias newCodeControl: newCodeLink

    signal newCode

    caption: Messages.tr.text("pairOrTypeCodeLabel")

    Text {
        Layout.fillWidth: true
        visible: !panel.compact
        text: Messages.tr.text("pairApproveSignedInSubtitle")
        textFormat: Text.PlainText
        color: AppTheme.cream
        font.pixelSize: AppTypography.titleLarge.size
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }

    Text {
        Layout.fillWidth: true
        visible: panel.compact
        text: Messages.tr.text("pairTypeCodeSubtext")
        textFormat: Text.PlainText
        color: AppTheme.dim
        font.pixelSize: AppTypography.bodyMedium.size
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    Text {
        objectName: "pairCode"
        Layout.fillWidth: true
        Layout.fillHeight: panel.compact
        verticalAlignment: Text.AlignVCenter
        text: panel.code
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.gold
        font.pixelSize: TavrinLayoutMetrics.current.codeDigitsSize
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        wrapMode: Text.NoWrap
        LayoutMirroring.enabled: false
    }

    Text {
        Layout.fillWidth: true
        visible: !panel.compact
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

        TvTextLink {
            id: newCodeLink

            objectName: "pairNewCode"
            text: Messages.tr.text("newCode")
            iconName: "refresh"
            onActivated: panel.newCode()
        }
    }
}
