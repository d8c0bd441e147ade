import QtQuick
import Tavrin

// The last card of the phone and wide selection page: an add icon in an outlined
// circle above "Add Profile"; a tap, Enter or Space opens profile creation.
FocusScope {
    id: card

    signal chosen

    objectName: "addProfileCard"
    activeFocusOnTab: true
    implicitWidth: 184
    implicitHeight: column.implicitHeight + 16

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            card.chosen();
            event.accepted = true;
        }
    }

    Column {
        id: column

        y: 8
        width: parent.width
        spacing: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            radius: 48
            color: hover.hovered || card.activeFocus ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.1) : "transparent"
            border.width: hover.hovered || card.activeFocus ? 3 : 2
            border.color: hover.hovered || card.activeFocus ? AppTheme.gold : AppTheme.outline

            Icon {
                anchors.centerIn: parent
                name: "add"
                size: 40
                color: hover.hovered || card.activeFocus ? AppTheme.gold : AppTheme.cream
            }
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: Messages.tr.text("addProfile")
            textFormat: Text.PlainText
            color: AppTheme.mutedGold
            font: AppTypography.titleMedium.withWeight(600).font
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: card.chosen()
    }
}
