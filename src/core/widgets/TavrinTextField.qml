import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The one text input of the kit: an outlined field, bound to a page controller's
// `FormField`, the label above, an optional icon in front, the error line under it. A
// field without a model holds its own `text` (a dialog's PIN). A secret field never
// echoes what is typed; with `revealable` an eye button shows it on demand. With
// `clearable` a cross empties the field while it holds text. Enter raises `accepted`
// (the form's "next" or "done"). In the TV layout Up and Down move on to the nearest
// control, as the remote's arrows do everywhere else, and Enter or Select opens the
// on-screen keyboard over the page, whose Done raises `accepted` in Enter's place. The
// box keeps one height whatever script it holds, and its text starts on the reading
// side of the page, empty or not.
FocusScope {
    id: field

    property FormField model
    property string label
    property string hint
    property string leadingIcon
    property bool secret: false
    property bool revealable: field.secret
    property bool clearable: false
    property bool large: TvMode.isTv
    property int maximumLength: field.model ? field.model.maximumLength : 32767
    property int inputMethodHints: Qt.ImhNone
    property int horizontalAlignment: TextInput.AlignLeft
    property string errorText: field.model ? field.model.error : ""
    property bool revealed: false
    property alias text: input.text
    readonly property alias input: input
    readonly property bool hasError: field.errorText.length > 0

    signal accepted

    // Built the first time it is asked for: most fields never open one.
    function openKeyboard() {
        if (!internal.keyboard) {
            internal.keyboard = keyboardComponent.createObject(field, {
                "target": input,
                "placeholder": Qt.binding(() => field.hint.length > 0 ? field.hint : field.label)
            });
            internal.keyboard.done.connect(field.accepted);
        }
        internal.keyboard.show();
    }

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    activeFocusOnTab: false

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        Text {
            visible: field.label.length > 0
            Layout.fillWidth: true
            text: field.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: input.activeFocus ? AppTheme.gold : AppTheme.mutedGold
            font: AppTypography.inputLabel.font
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: field.large ? AppTheme.tvInputHeight : AppTheme.inputHeight
            radius: AppTheme.inputRadius
            color: AppTheme.inputFillColor
            border.color: field.hasError ? AppTheme.inputErrorBorderColor : input.activeFocus ? AppTheme.inputFocusedBorderColor : AppTheme.inputBorderColor
            border.width: input.activeFocus ? AppTheme.inputFocusedBorderWidth : AppTheme.inputBorderWidth

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: AppTheme.inputPaddingH
                anchors.rightMargin: AppTheme.inputPaddingH / 2
                spacing: 10

                Icon {
                    visible: field.leadingIcon.length > 0
                    name: field.leadingIcon
                    size: 20
                    color: input.activeFocus ? AppTheme.gold : AppTheme.inputIconColor
                }

                TextField {
                    id: input

                    objectName: field.objectName + "Input"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    focus: true
                    text: field.model ? field.model.text : ""
                    placeholderText: field.hint
                    placeholderTextColor: AppTheme.dim
                    color: AppTheme.cream
                    selectionColor: AppTheme.gold
                    selectedTextColor: AppTheme.navy
                    font: field.large ? AppTypography.inputText.withSize(22).font : AppTypography.inputText.font
                    echoMode: field.secret && !field.revealed ? TextInput.Password : TextInput.Normal
                    passwordCharacter: "•"
                    maximumLength: field.maximumLength
                    inputMethodHints: field.inputMethodHints | (field.secret ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : 0)
                    // Set, not left to the text: an empty field would otherwise put its
                    // cursor on the left in a right-to-left page too. Mirroring turns it.
                    horizontalAlignment: field.horizontalAlignment
                    verticalAlignment: TextInput.AlignVCenter
                    leftPadding: 0
                    rightPadding: 0
                    topPadding: 0
                    bottomPadding: 0
                    background: null
                    onTextEdited: {
                        if (field.model)
                            field.model.text = input.text;
                    }
                    onAccepted: field.accepted()
                    Keys.onPressed: event => {
                        if (!TvMode.isTv)
                            return;
                        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                            event.accepted = SpatialNavigator.moveForKey(input, event.key, event.modifiers);
                        } else if (TvKeyboardRules.opensKeyboard(event.key, event.modifiers)) {
                            event.accepted = true;
                            if (!event.isAutoRepeat)
                                field.openKeyboard();
                        }
                    }
                }

                FieldIconButton {
                    objectName: field.objectName + "Clear"
                    visible: field.clearable && input.length > 0
                    glyph: "close"
                    onClicked: {
                        if (field.model)
                            field.model.text = "";
                        else
                            input.clear();
                        input.forceActiveFocus();
                    }
                }

                FieldIconButton {
                    objectName: field.objectName + "Reveal"
                    visible: field.secret && field.revealable
                    glyph: field.revealed ? "visibility_off" : "visibility"
                    onClicked: field.revealed = !field.revealed
                }
            }
        }

        Text {
            objectName: field.objectName + "Error"
            visible: field.hasError
            Layout.fillWidth: true
            text: field.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.inputErrorBorderColor
            font: AppTypography.inputHint.font
        }
    }

    QtObject {
        id: internal

        property TvOnScreenKeyboard keyboard: null
    }

    Component {
        id: keyboardComponent

        TvOnScreenKeyboard {}
    }

    component FieldIconButton: AbstractButton {
        id: iconButton

        property string glyph

        implicitWidth: 40
        implicitHeight: 40
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: iconButton.clicked()
        Keys.onEnterPressed: iconButton.clicked()

        contentItem: Icon {
            name: iconButton.glyph
            size: 20
            color: iconButton.visualFocus || iconButton.hovered ? AppTheme.gold : AppTheme.inputIconColor
        }

        background: Rectangle {
            radius: width / 2
            color: iconButton.visualFocus ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.15) : "transparent"
            border.width: iconButton.visualFocus ? 1 : 0
            border.color: AppTheme.gold
        }
    }
}
