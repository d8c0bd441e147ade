pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tavrin

// The TV layout's on-screen keyboard, where a TV's own system keyboard would appear: a
// panel of keys along the bottom of the window, over the page, typing into `target`
// (a text field's editing part). The arrow keys move between the keys and Enter presses
// the focused one. Keys type and delete through the field's own editing, as keys of a
// hardware keyboard do, so whatever follows the field's changes sees each one; the
// caret stays at the end. The panel shows the field's text as the field shows it (dots
// for a secret). Done closes it and raises `done`, the field's own Enter; Back closes
// it with the text kept. Either way the focus goes back to `target`. While it is open
// no page or shell below sees a key. Letter and digit rows keep the order of a
// hardware keyboard in both languages; the row of special keys turns with the layout.
Popup {
    id: keyboard

    property TextInput target: null
    // Shown in the panel while the field is empty.
    property string placeholder
    property int letterSet: TvKeyboardRules.firstSet(Messages.isArabic)

    readonly property real keyWidth: 76
    readonly property real keyHeight: 62
    readonly property real keyGap: 10

    // Done was pressed: the keyboard has closed and the focus is back on the field.
    signal done

    // Opens with the app's own script and the focus on the first key.
    function show() {
        keyboard.letterSet = TvKeyboardRules.firstSet(Messages.isArabic);
        keyboard.open();
    }

    function type(character: string) {
        const input = keyboard.target;
        input.deselect();
        input.cursorPosition = input.length;
        input.insert(input.length, character);
    }

    function backspace() {
        const input = keyboard.target;
        input.deselect();
        if (input.length > 0)
            input.remove(TvKeyboardRules.lastCharacterStart(input.text), input.length);
    }

    function finish() {
        keyboard.close();
        keyboard.done();
    }

    parent: T.Overlay.overlay
    x: 0
    y: keyboard.parent ? keyboard.parent.height - keyboard.height : 0
    height: keyboard.topPadding + panel.implicitHeight + keyboard.bottomPadding
    width: keyboard.parent ? keyboard.parent.width : implicitWidth
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose
    topPadding: 24
    bottomPadding: 32
    leftPadding: 24
    rightPadding: 24

    onOpened: {
        const first = internal.firstRow ? internal.firstRow.firstKey() : null;
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason);
    }
    onClosed: {
        if (keyboard.target && keyboard.target.visible && keyboard.target.enabled)
            keyboard.target.forceActiveFocus(Qt.TabFocusReason);
    }

    QtObject {
        id: internal

        // Its first key takes the focus as the keyboard opens; built again with each letter set.
        property TvKeyboardRow firstRow: null
    }

    background: Rectangle {
        color: AppTheme.sheetColor
        radius: AppTheme.sheetTopRadius
        border.width: 1
        border.color: AppTheme.outline

        // Square lower corners: the panel sits on the window's edge.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    contentWidth: panel.implicitWidth
    contentHeight: panel.implicitHeight

    FocusScope {
        id: panel

        objectName: "tvKeyboard"
        width: parent ? parent.width : panel.implicitWidth
        implicitWidth: keys.implicitWidth
        implicitHeight: keys.implicitHeight
        focus: true

        // A key pressed while the keyboard is open goes to its focused key alone.
        WindowKeyHandler {
            stage: WindowKeyHandler.Dialog
            active: keyboard.visible
        }

        Keys.onPressed: event => {
            if (TvRemoteKeys.isBack(event.key) && !event.isAutoRepeat)
                keyboard.close();
            // An arrow that leads off the panel, or any other key no key used, stays here.
            event.accepted = true;
        }

        Column {
            id: keys

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: keyboard.keyGap

            Rectangle {
                width: keyboard.keyWidth * 12 + keyboard.keyGap * 11
                height: display.implicitHeight + 24
                radius: 12
                color: AppTheme.inputFillColor
                border.width: 1
                border.color: AppTheme.inputBorderColor

                Text {
                    id: display

                    readonly property bool empty: !keyboard.target || keyboard.target.length === 0

                    objectName: "tvKeyboardText"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    text: display.empty ? keyboard.placeholder : keyboard.target.displayText
                    textFormat: Text.PlainText
                    elide: Text.ElideLeft
                    horizontalAlignment: Text.AlignLeft
                    color: display.empty ? AppTheme.dim : AppTheme.cream
                    font: AppTypography.inputText.withSize(26).font
                }
            }

            Repeater {
                model: TvKeyboardRules.characterRows(keyboard.letterSet)

                delegate: TvKeyboardRow {
                    id: characterRow

                    required property var modelData
                    required property int index

                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    characters: modelData
                    keyWidth: keyboard.keyWidth
                    keyHeight: keyboard.keyHeight
                    spacing: keyboard.keyGap
                    onTyped: character => keyboard.type(character)
                    Component.onCompleted: {
                        if (index === 0)
                            internal.firstRow = characterRow;
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: keyboard.keyGap

                TvNumericKey {
                    objectName: "tvKeySet"
                    width: keyboard.keyWidth
                    height: keyboard.keyHeight
                    icon: "language"
                    onActivated: keyboard.letterSet = TvKeyboardRules.otherSet(keyboard.letterSet)
                }

                TvKeyboardRow {
                    characters: TvKeyboardRules.symbols
                    spacing: keyboard.keyGap
                    keyWidth: keyboard.keyWidth
                    keyHeight: keyboard.keyHeight
                    onTyped: character => keyboard.type(character)
                }

                TvNumericKey {
                    objectName: "tvKeySpace"
                    width: keyboard.keyWidth * 3 + keyboard.keyGap * 2
                    height: keyboard.keyHeight
                    icon: "space_bar"
                    onActivated: keyboard.type(" ")
                }

                TvNumericKey {
                    objectName: "tvKeyBackspace"
                    width: keyboard.keyWidth
                    height: keyboard.keyHeight
                    icon: "backspace"
                    mirrorIcon: true
                    Accessible.name: Messages.tr.text("keypadDelete")
                    onActivated: keyboard.backspace()
                }

                TvNumericKey {
                    objectName: "tvKeyDone"
                    width: keyboard.keyWidth
                    height: keyboard.keyHeight
                    icon: "check"
                    accent: true
                    Accessible.name: Messages.tr.text("keypadSubmit")
                    onActivated: keyboard.finish()
                }
            }
        }
    }
}
