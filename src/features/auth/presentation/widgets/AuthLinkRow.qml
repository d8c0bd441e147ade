import QtQuick
import QtQuick.Layouts
import Tavrin

// "Already have an account?  Sign In": a muted question (cut with an ellipsis when
// space runs out) and a gold text button, centred.
RowLayout {
    id: row

    property string question
    property string action
    property alias button: button

    signal activated

    spacing: 4

    Item {
        Layout.fillWidth: true
    }

    Text {
        Layout.maximumWidth: row.width - button.implicitWidth - 8
        text: row.question
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: AppTheme.mutedGold
        font: AppTypography.bodyMedium.font
    }

    TavrinTextButton {
        id: button

        text: row.action
        onClicked: row.activated()
    }

    Item {
        Layout.fillWidth: true
    }
}
