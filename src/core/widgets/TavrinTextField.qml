import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// A one-line text input on the theme's input look: filled, rounded, a gold border while
// focused and a red one while `errorText` is set, with that text under the field.
Column {
    id: root

    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias echoMode: field.echoMode
    property alias passwordCharacter: field.passwordCharacter
    property alias maximumLength: field.maximumLength
    property alias inputMethodHints: field.inputMethodHints
    property alias horizontalAlignment: field.horizontalAlignment
    property alias field: field
    property string errorText
    property real fontSize: AppTheme.inputTextStyle.size

    signal accepted

    spacing: 6

    // The field takes the focus given to the whole.
    onActiveFocusChanged: {
        if (root.activeFocus && !field.activeFocus)
            field.forceActiveFocus();
    }

    TextField {
        id: field

        objectName: root.objectName.length > 0 ? root.objectName + "Input" : ""
        width: root.width
        color: AppTheme.cream
        placeholderTextColor: AppTheme.dim
        selectionColor: AppTheme.gold
        selectedTextColor: AppTheme.navy
        font: AppTheme.inputTextStyle.withSize(root.fontSize).font
        leftPadding: AppTheme.inputPaddingH
        rightPadding: AppTheme.inputPaddingH
        topPadding: AppTheme.inputPaddingV
        bottomPadding: AppTheme.inputPaddingV
        onAccepted: root.accepted()

        background: Rectangle {
            radius: AppTheme.inputRadius
            color: AppTheme.inputFillColor
            border.width: field.activeFocus ? AppTheme.inputFocusedBorderWidth : AppTheme.inputBorderWidth
            border.color: root.errorText.length > 0 ? AppTheme.inputErrorBorderColor : (field.activeFocus ? AppTheme.inputFocusedBorderColor : AppTheme.inputBorderColor)
        }
    }

    Text {
        objectName: root.objectName.length > 0 ? root.objectName + "Error" : ""
        width: root.width
        visible: root.errorText.length > 0
        text: root.errorText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.red
        font: AppTypography.bodySmall.font
    }
}
