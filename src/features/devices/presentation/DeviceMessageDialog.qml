import QtQuick
import QtQuick.Layouts
import Tavrin

// Why a device cannot be removed yet, or why an action failed, with one OK.
TavrinDialogFrame {
    id: dialog

    required property DeviceManagementController controller

    objectName: "deviceMessageDialog"
    requested: dialog.controller.promptKind === DevicePromptKind.Lock || dialog.controller.promptKind === DevicePromptKind.Failure
    compactWidth: 420
    tvWidth: 560
    defaultControl: okChip
    onDismissed: dialog.controller.dismissPrompt()

    ColumnLayout {
        width: parent.width
        spacing: 16

        Text {
            objectName: "deviceMessageTitle"
            Layout.fillWidth: true
            text: dialog.controller.promptTitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        TavrinText {
            objectName: "deviceMessageBody"
            Layout.fillWidth: true
            text: dialog.controller.promptBody
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: AppTheme.mutedGold
            font: AppTypography.bodyMedium.font
        }

        AdaptiveActionChip {
            id: okChip

            objectName: "deviceMessageOk"
            Layout.alignment: Qt.AlignRight
            label: Messages.tr.text("ok")
            onActivated: dialog.controller.dismissPrompt()
        }
    }
}
