import QtQuick
import QtQuick.Layouts
import Tavrin

// An on-screen keypad for typing a number with the remote. It edits the `text` of
// `target` (a text field), at most `maximumLength` digits; backspace removes the last
// one, and the submit key raises `submitted` when there is something to submit. While
// not `keypadEnabled` the keys still take focus but change nothing.
Column {
    id: keypad

    property var target
    property int maximumLength: 8
    property bool keypadEnabled: true
    property bool submitEnabled: true
    property string placeholder: "—"
    property string submitIcon: "check"
    // Shows a dot for each digit (a PIN) instead of the digits.
    property bool masked: false
    // Off where the page shows what was typed its own way.
    property bool showsDisplay: true
    readonly property string value: keypad.target ? keypad.target.text : ""

    signal submitted

    spacing: 20

    function press(digit) {
        if (keypad.keypadEnabled && keypad.target)
            keypad.target.text = KeypadRules.append(keypad.value, digit, keypad.maximumLength);
    }

    Rectangle {
        objectName: "keypadDisplay"
        visible: keypad.showsDisplay
        width: keypad.width
        implicitHeight: display.implicitHeight + 36
        radius: 16
        color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.9)
        border.width: 1
        border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.45)

        Text {
            id: display

            objectName: "keypadText"
            anchors.centerIn: parent
            text: keypad.value.length === 0 ? keypad.placeholder : (keypad.masked ? "•".repeat(keypad.value.length) : keypad.value)
            textFormat: Text.PlainText
            color: keypad.value.length > 0 ? AppTheme.cream : AppTheme.dim
            font.pixelSize: AppTypography.displaySmall.size
            font.weight: Font.Bold
            font.letterSpacing: 4
        }
    }

    GridLayout {
        width: keypad.width
        columns: 3
        rowSpacing: 10
        columnSpacing: 10
        LayoutMirroring.enabled: false

        TvNumericKey {
            objectName: "keypadKey1"
            Layout.fillWidth: true
            label: "1"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("1")
        }

        TvNumericKey {
            objectName: "keypadKey2"
            Layout.fillWidth: true
            label: "2"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("2")
        }

        TvNumericKey {
            objectName: "keypadKey3"
            Layout.fillWidth: true
            label: "3"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("3")
        }

        TvNumericKey {
            objectName: "keypadKey4"
            Layout.fillWidth: true
            label: "4"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("4")
        }

        TvNumericKey {
            objectName: "keypadKey5"
            Layout.fillWidth: true
            label: "5"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("5")
        }

        TvNumericKey {
            objectName: "keypadKey6"
            Layout.fillWidth: true
            label: "6"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("6")
        }

        TvNumericKey {
            objectName: "keypadKey7"
            Layout.fillWidth: true
            label: "7"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("7")
        }

        TvNumericKey {
            objectName: "keypadKey8"
            Layout.fillWidth: true
            label: "8"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("8")
        }

        TvNumericKey {
            objectName: "keypadKey9"
            Layout.fillWidth: true
            label: "9"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("9")
        }

        TvNumericKey {
            objectName: "keypadBackspace"
            Layout.fillWidth: true
            label: "⌫"
            icon: "backspace"
            usable: keypad.keypadEnabled
            Accessible.name: Messages.tr.text("keypadDelete")
            onActivated: {
                if (keypad.keypadEnabled && keypad.target)
                    keypad.target.text = KeypadRules.backspace(keypad.value);
            }
        }

        TvNumericKey {
            objectName: "keypadKey0"
            Layout.fillWidth: true
            label: "0"
            usable: keypad.keypadEnabled
            onActivated: keypad.press("0")
        }

        TvNumericKey {
            objectName: "keypadSubmit"
            Layout.fillWidth: true
            label: "✓"
            icon: keypad.submitIcon
            accent: true
            usable: keypad.keypadEnabled && keypad.submitEnabled
            Accessible.name: Messages.tr.text("keypadSubmit")
            onActivated: {
                if (KeypadRules.canSubmit(keypad.keypadEnabled, keypad.value, keypad.submitEnabled))
                    keypad.submitted();
            }
        }
    }
}
