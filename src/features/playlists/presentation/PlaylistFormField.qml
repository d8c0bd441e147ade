import QtQuick
import Tavrin

// One labelled text field of the playlist form. On TV the up and down keys leave the
// field for the control above or below, as they do on every other control.
Column {
    id: entry

    property string label
    property alias hint: input.placeholderText
    property alias text: input.text
    property alias errorText: input.errorText
    property alias echoMode: input.echoMode
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property real fontSize: AppTheme.inputTextStyle.size

    signal edited(string text)
    signal accepted

    spacing: 6

    // The field takes the focus given to the whole.
    onActiveFocusChanged: {
        if (entry.activeFocus && !input.field.activeFocus)
            input.field.forceActiveFocus();
    }

    Keys.onPressed: event => {
        if (TvMode.isTv && (event.key === Qt.Key_Up || event.key === Qt.Key_Down))
            event.accepted = SpatialNavigator.moveForKey(input.field, event.key, event.modifiers);
    }

    Text {
        width: entry.width
        text: entry.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: AppTheme.mutedGold
        font: AppTypography.labelMedium.font
    }

    TavrinInputField {
        id: input

        objectName: entry.objectName.length > 0 ? entry.objectName + "Field" : ""
        width: entry.width
        fontSize: entry.fontSize
        onAccepted: entry.accepted()
    }

    Connections {
        target: input.field

        function onTextEdited() {
            entry.edited(input.text);
        }
    }
}
