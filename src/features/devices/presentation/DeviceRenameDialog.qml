import QtQuick
import QtQuick.Layouts
import Tavrin

// The new name of a device, started from the name shown. Rename hands in what was
// typed; Enter in the field does not.
TavrinDialogFrame {
    id: dialog

    required property DeviceManagementController controller

    objectName: "deviceRenameDialog"
    requested: dialog.controller.promptKind === DevicePromptKind.Rename
    compactWidth: 440
    tvWidth: 560
    defaultControl: nameField
    onDismissed: dialog.controller.dismissPrompt()
    onRequestedChanged: {
        if (dialog.requested)
            nameField.text = dialog.controller.promptText;
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("renameDevice")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        TavrinTextField {
            id: nameField

            objectName: "deviceNameField"
            Layout.fillWidth: true
            label: Messages.tr.text("deviceNameLabel")
            hint: Messages.tr.text("deviceNameHint")
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 12

            AdaptiveActionChip {
                objectName: "renameCancel"
                label: Messages.tr.text("cancel")
                onActivated: dialog.controller.dismissPrompt()
            }

            AdaptiveActionChip {
                objectName: "renameConfirm"
                primary: true
                icon: "check"
                label: Messages.tr.text("rename")
                onActivated: dialog.controller.answerPrompt(nameField.text)
            }
        }
    }
}
