import QtQuick
import QtQuick.Layouts
import Tavrin

// The app's name, its version and what it does, with one OK that holds the focus.
TavrinDialogFrame {
    id: dialog

    required property SettingsScreenController controller

    objectName: "aboutDialog"
    requested: dialog.controller.aboutOpen
    compactWidth: 440
    tvWidth: 600
    defaultControl: okChip
    onDismissed: dialog.controller.closeAbout()

    ColumnLayout {
        width: parent.width
        spacing: 12

        Text {
            objectName: "aboutTitle"
            Layout.fillWidth: true
            text: Messages.tr.text(dialog.tvLayout ? "about" : "appName")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        Text {
            Layout.fillWidth: true
            visible: dialog.tvLayout
            text: Messages.tr.text("appName")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.gold
            font: AppTypography.titleMedium.font
        }

        Text {
            objectName: "aboutVersion"
            Layout.fillWidth: true
            text: dialog.controller.versionText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.mutedGold
            font: AppTypography.bodyMedium.font
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: Messages.tr.text("aboutDescription")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: AppTheme.cream
            font: AppTypography.bodyMedium.font
        }

        AdaptiveActionChip {
            id: okChip

            objectName: "aboutOk"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            label: Messages.tr.text("ok")
            onActivated: dialog.controller.closeAbout()
        }
    }
}
