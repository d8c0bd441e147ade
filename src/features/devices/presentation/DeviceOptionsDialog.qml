pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// The options of another device: its name and platform glyph, then Rename and Remove
// device (a lock glyph and the days left while the device is locked). A choice closes
// the dialog and opens the next step.
TavrinDialogFrame {
    id: dialog

    required property DeviceManagementController controller

    objectName: "deviceOptionsDialog"
    requested: dialog.controller.promptKind === DevicePromptKind.Options
    compactWidth: 420
    tvWidth: 560
    defaultControl: choices
    onDismissed: dialog.controller.dismissPrompt()

    ColumnLayout {
        width: parent.width
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Icon {
                name: dialog.controller.promptIcon
                color: AppTheme.gold
            }

            TavrinText {
                objectName: "deviceOptionsTitle"
                Layout.fillWidth: true
                text: dialog.controller.promptTitle
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: AppTheme.cream
                font: AppTypography.titleLarge.font
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.divider
        }

        FocusScope {
            id: choices

            Layout.fillWidth: true
            implicitHeight: choiceColumn.implicitHeight

            Column {
                id: choiceColumn

                width: parent.width
                spacing: 10

                Repeater {
                    model: dialog.controller.optionActions

                    AdaptiveActionChip {
                        required property string actionId
                        required property string messageKey
                        required property string iconName
                        required property int index

                        objectName: actionId + "Option"
                        focus: index === 0
                        icon: iconName
                        label: Messages.tr.text(messageKey)
                        onActivated: dialog.controller.optionActions.trigger(actionId)
                    }
                }
            }
        }

        Text {
            objectName: "removableInDays"
            Layout.fillWidth: true
            visible: text.length > 0
            text: dialog.controller.promptBody
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.mutedGold
            font: AppTypography.bodySmall.font
        }
    }
}
