import QtQuick
import QtQuick.Layouts
import Tavrin

// The profile PIN prompt, open while the cards' `prompt` is: "Enter PIN for {name}",
// an obscured four-digit field and "Incorrect PIN" under it after a refused check.
// Verify and Enter send the PIN as typed; Cancel, Escape, Back and a tap outside
// close it. On TV the digits come from the remote's keypad.
TavrinDialogFrame {
    id: dialog

    required property ProfileCardController cards
    readonly property bool tv: dialog.tvLayout

    objectName: "profilePinDialog"
    requested: dialog.cards.prompt.open
    compactWidth: 400
    tvWidth: 560
    // On TV the keypad's first digit.
    defaultControl: dialog.tv ? dialog.keypadKey(keypad, "keypadKey1") : pinField
    onDismissed: dialog.cards.cancelPin()
    onAboutToShow: pinField.text = ""
    onClosed: pinField.text = ""

    function verify() {
        dialog.cards.submitPin(pinField.text);
    }

    // The keypad key named `name`, found through the keypad's children.
    function keypadKey(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.objectName === name)
                return child;
            const inner = dialog.keypadKey(child, name);
            if (inner)
                return inner;
        }
        return null;
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 14

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("enterPinTitle")
            textFormat: Text.PlainText
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        Text {
            objectName: "pinDialogText"
            Layout.fillWidth: true
            text: Messages.tr.format("enterPinFor", [dialog.cards.prompt.profileName])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.mutedGold
            font: AppTypography.bodyMedium.font
        }

        TavrinTextField {
            id: pinField

            objectName: "pinField"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            visible: !dialog.tv
            horizontalAlignment: TextInput.AlignHCenter
            hint: "****"
            secret: true
            revealable: false
            maximumLength: 4
            inputMethodHints: Qt.ImhDigitsOnly
            errorText: dialog.cards.prompt.hasError ? Messages.tr.format("resolveProfileError", [dialog.cards.prompt.errorMessage]) : ""
            onAccepted: dialog.verify()
        }

        TvNumericKeypad {
            id: keypad

            Layout.fillWidth: true
            visible: dialog.tv
            target: pinField
            maximumLength: 4
            placeholder: "****"
            masked: true
            onSubmitted: dialog.verify()
        }

        Text {
            objectName: "pinDialogError"
            Layout.fillWidth: true
            visible: dialog.tv && dialog.cards.prompt.hasError
            horizontalAlignment: Text.AlignHCenter
            text: pinField.errorText
            textFormat: Text.PlainText
            color: AppTheme.red
            font: AppTypography.bodyMedium.font
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 12

            TavrinTextButton {
                objectName: "pinDialogCancel"
                visible: !dialog.tv
                text: Messages.tr.text("cancel")
                onClicked: dialog.cards.cancelPin()
            }

            TavrinTextButton {
                objectName: "pinDialogVerify"
                visible: !dialog.tv
                text: Messages.tr.text("verify")
                onClicked: dialog.verify()
            }

            TvDialogButton {
                objectName: "tvPinDialogCancel"
                visible: dialog.tv
                enabled: dialog.tv
                label: Messages.tr.text("cancel")
                onActivated: dialog.cards.cancelPin()
            }

            TvDialogButton {
                objectName: "tvPinDialogVerify"
                visible: dialog.tv
                enabled: dialog.tv
                label: Messages.tr.text("verify")
                onActivated: dialog.verify()
            }
        }
    }
}
