import QtQuick
import QtQuick.Layouts
import Tavrin

// Typing a code that a phone shows: the remote's keypad on TV, a number field
// elsewhere. The controller keeps the digits, so they survive a switch of mode.
FocusScope {
    id: entry

    required property PairWithPhoneController controller
    readonly property bool tv: TvMode.isTv

    implicitHeight: column.implicitHeight

    // What the keypad and the field edit; the controller keeps digits only, six at most.
    QtObject {
        id: typed

        property string text

        onTextChanged: entry.controller.manualCode = typed.text
    }

    Connections {
        target: entry.controller

        function onManualChanged() {
            typed.text = entry.controller.manualCode;
            if (field.text !== entry.controller.manualCode)
                field.text = entry.controller.manualCode;
        }
    }

    ColumnLayout {
        id: column

        width: entry.width
        spacing: 18

        PairDigitSlots {
            objectName: "pairDigitSlots"
            Layout.alignment: Qt.AlignHCenter
            visible: entry.tv
            digits: entry.controller.manualCode
        }

        Text {
            objectName: "pairManualError"
            Layout.fillWidth: true
            visible: entry.tv && entry.controller.manualError.length > 0
            text: entry.controller.manualError
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.red
            font.pixelSize: AppTypography.bodyMedium.size
            wrapMode: Text.Wrap
        }

        TvNumericKeypad {
            id: keypad

            objectName: "pairKeypad"
            Layout.fillWidth: true
            visible: entry.tv
            focus: entry.tv
            target: typed
            maximumLength: 6
            showsDisplay: false
            keypadEnabled: !entry.controller.submitting
            submitEnabled: !entry.controller.submitting && entry.controller.manualCode.length === 6
            onSubmitted: entry.controller.submitManual()
        }

        TavrinTextField {
            id: field

            objectName: "pairManualField"
            Layout.fillWidth: true
            visible: !entry.tv
            focus: !entry.tv
            enabled: !entry.controller.submitting
            hint: "000000"
            maximumLength: 6
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            errorText: entry.controller.manualError
            onTextChanged: entry.controller.manualCode = field.text
            onAccepted: entry.controller.submitManual()
        }

        TavrinPrimaryButton {
            objectName: "pairManualSubmit"
            Layout.fillWidth: true
            fullWidth: true
            label: Messages.tr.text("pairThisDevice")
            icon: "link"
            loading: entry.controller.submitting
            onActivated: entry.controller.submitManual()
        }

        Text {
            Layout.fillWidth: true
            visible: !entry.tv
            text: Messages.tr.text("codeExpiresInTenMin")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.dim
            font.pixelSize: AppTypography.bodyMedium.size
            wrapMode: Text.Wrap
        }
    }
}
