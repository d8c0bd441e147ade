import QtQuick
import QtQuick.Layouts
import Tavrin

// The set-PIN dialog: a new four-digit PIN typed twice. Save finishes with the PIN;
// Cancel finishes with an empty text. Nothing is stored here.
FocusScope {
    id: dialog

    signal finished(string pin)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    SetParentalPinDialogController {
        id: controller

        onSaved: pin => dialog.finished(pin)
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        ParentalPinDialogTitle {
            Layout.fillWidth: true
            text: Messages.tr.text("setParentalPinTitle")
        }

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("setParentalPinBody")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.mutedGold
            font: AppTypography.bodyMedium.font
        }

        TavrinTextField {
            id: newPin

            objectName: "newParentalPin"
            Layout.fillWidth: true
            focus: true
            model: controller.newPin
            label: Messages.tr.text("newPinLabel")
            hint: "••••"
            secret: true
            revealable: false
            maximumLength: 4
            inputMethodHints: Qt.ImhDigitsOnly
            onAccepted: confirmation.forceActiveFocus()
        }

        TavrinTextField {
            id: confirmation

            objectName: "confirmParentalPin"
            Layout.fillWidth: true
            model: controller.confirmation
            label: Messages.tr.text("confirmPinLabel")
            hint: "••••"
            secret: true
            revealable: false
            maximumLength: 4
            inputMethodHints: Qt.ImhDigitsOnly
            onAccepted: controller.save()
        }

        ParentalPinDialogActions {
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: Messages.tr.text("savePin")
            icon: "check"
            onCancelled: dialog.finished("")
            onConfirmed: controller.save()
        }
    }
}
