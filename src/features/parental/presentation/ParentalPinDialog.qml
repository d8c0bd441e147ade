import QtQuick
import QtQuick.Layouts
import Tavrin

// The unlock dialog: the parental PIN, checked against the device's. A right PIN
// finishes with true; a wrong one shows the error and empties the field; Cancel
// finishes with false.
FocusScope {
    id: dialog

    signal finished(bool unlocked)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ParentalPinDialogController {
        id: controller

        onUnlocked: dialog.finished(true)
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        ParentalPinDialogTitle {
            Layout.fillWidth: true
            text: Messages.tr.text("parentalLockTitle")
        }

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("parentalLockEnterPinBody")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.mutedGold
            font: AppTypography.bodyMedium.font
        }

        TavrinTextField {
            objectName: "parentalPin"
            Layout.fillWidth: true
            focus: true
            enabled: !controller.checking
            model: controller.pin
            label: Messages.tr.text("pinLabel")
            hint: "••••"
            secret: true
            revealable: false
            maximumLength: 4
            inputMethodHints: Qt.ImhDigitsOnly
            onAccepted: controller.unlock()
        }

        ParentalPinDialogActions {
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: Messages.tr.text("unlock")
            icon: "lock_open"
            busy: controller.checking
            onCancelled: dialog.finished(false)
            onConfirmed: controller.unlock()
        }
    }
}
